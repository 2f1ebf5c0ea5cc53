/*
 * Runs beamlab-cli commands and compares their exit code, standard output and standard error with
 * fixed expectations. The fixture's Run takes the arguments and hands back the three results as
 * one CliRun; Lines, ParsedJson and MemberNames then break the output up, so that a test can index
 * table lines or check the order of JSON members. Two failing codes are kept apart: kExitUsage for
 * arguments a command cannot take, and kExitFailure for a run that fails on its design, file or
 * computation. Many expectations are exact text, so a changed word or column in the program has to
 * be changed here too.
 */
#include "app/cli/cli.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_fixture.hpp"

namespace beamlab {
namespace {

namespace fs = std::filesystem;

// The closing slash matters: tests append a bare file name, as in kExamples + "3EL20M.INP".
const std::string kExamples = std::string(BEAMLAB_SOURCE_DIR) + "/examples/";

// Resumes one character after each match, so overlapping matches count too: "aa" is found twice in
// "aaa". The caller counts line ends with it, to prove that an error is a single line.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

using Cli = CliTest;

TEST_F(Cli, AnalyzeGivesTheReferenceFigures) {
  const CliRun text = Run({"analyze", reference_, "--freq", "14.175"});
  EXPECT_EQ(text.code, kExitOk);
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.out,
            "Frequency (mHz)        14.175\n"
            "Impedance (ohms)      26.21-j2.68\n"
            "Forward gain (dBi)      7.52\n"
            "Front-to-back (dB)     29.66\n");

  // JSON carries more digits than the text table, so its figures are compared by their leading
  // digits. The text rounds front-to-back to 29.66; "29.6" is therefore a cut, not a rounding,
  // which would give 29.7.
  const Json json = ParsedJson(Run({"analyze", reference_, "--freq", "14.175", "--json"}).out);
  EXPECT_EQ(MemberNames(json), (std::vector<std::string>{"frequency", "feed_impedance", "forward_gain", "front_to_back"}));
  EXPECT_EQ(json["frequency"], 14.175);
  EXPECT_EQ(MemberNames(json["feed_impedance"]).front(), "r");
  EXPECT_TRUE(WrittenAs(json["feed_impedance"]["r"], "26.2")) << json;
  EXPECT_TRUE(WrittenAs(json["forward_gain"], "7.5")) << json;
  EXPECT_TRUE(WrittenAs(json["front_to_back"], "29.6")) << json;

  const std::vector<std::string> csv = Lines(Run({"analyze", reference_, "--freq", "14.175", "--csv"}).out);
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_EQ(csv[0], "frequency,r,x,impedance_text,forward_gain,front_to_back");
  // rfind with position 0 can match at the start of the string and nowhere else, so it serves as a
  // "starts with" test. The digits after 26.2 are left open.
  EXPECT_EQ(csv[1].rfind("14.175,26.2", 0), 0u);
  EXPECT_NE(csv[1].find(",\" 26.21-j2.68\","), std::string::npos);
}

TEST_F(Cli, SweepPrintsTheScreenTableWithVswr) {
  const CliRun run = Run({"sweep", kExamples + "3EL20M.INP", "--rows", "25", "--start", "14", "--step", ".02",
                          "--center", "14.2"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // 23 lines are the heading, 21 steps and the resistance line, so lines[k] holds step k counted
  // from 1. The last step is 14 + 20 x .02 = 14.400.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0],
            " FREQ (mHz)   GAIN (dBi)    F/B (dB)          IMPEDANCE (ohms)      VSWR");
  EXPECT_EQ(lines[1].substr(0, 9), "   14.000");
  EXPECT_EQ(lines[21].substr(0, 9), "   14.400");
  for (int k = 1; k <= 21; ++k) {
    // Stops the test before substr, which throws when its start lies beyond the end of the line.
    // The VSWR takes the five places from index 67, hence 72 characters.
    ASSERT_GE(lines[static_cast<size_t>(k)].size(), 72u) << k;
    EXPECT_EQ(lines[static_cast<size_t>(k)].substr(46, 4).find('.'), 3u)
        << "impedance text \" dd.dd\" at column 47: " << lines[static_cast<size_t>(k)];
  }
  EXPECT_EQ(lines[11].substr(67), " 1.00");
  EXPECT_EQ(lines[22].rfind("  The Normalized Radiation Resistance at  14.200 mHz is =", 0), 0u) << lines[22];
  EXPECT_EQ(lines[22].substr(lines[22].size() - 5), " Ohms");
}

TEST_F(Cli, SweepJsonAndCsv) {
  // Kept unchanged so that the JSON and the CSV run differ in their last argument alone.
  const std::vector<std::string> base{"sweep", kExamples + "3EL20M.INP", "--rows", "25", "--start", "14",
                                      "--step", ".02", "--center", "14.2"};
  std::vector<std::string> arguments = base;
  arguments.push_back("--json");
  const CliRun run = Run(arguments);
  ASSERT_EQ(run.code, kExitOk) << run.err;
  const Json json = ParsedJson(run.out);
  EXPECT_EQ(MemberNames(json), (std::vector<std::string>{"steps", "center_step", "normalized_resistance"}));
  const Json& steps = json["steps"];
  ASSERT_EQ(steps.size(), 21u);
  EXPECT_EQ(steps[0]["frequency"], 14);
  EXPECT_EQ(MemberNames(steps[0])[1], "forward_gain");
  int unity = 0;
  for (const Json& step : steps) {
    EXPECT_TRUE(step["impedance_text"].is_string()) << step;
    EXPECT_TRUE(step["vswr"].is_number()) << step;
    EXPECT_EQ(MemberNames(step).back(), "vswr");
    if (step["vswr"] == 1) ++unity;
  }
  // At least one, since a step beside the centre may reach a VSWR of 1 as well.
  EXPECT_GE(unity, 1);
  // Counted from 1: step 11 is steps[10] in the array, but csv[11] below, where the heading takes
  // index 0.
  EXPECT_EQ(json["center_step"], 11);

  arguments = base;
  arguments.push_back("--csv");
  const std::vector<std::string> csv = Lines(Run(arguments).out);
  ASSERT_EQ(csv.size(), 22u);
  EXPECT_EQ(csv[0], "frequency,forward_gain,front_to_back,r,x,impedance_text,vswr");
  // The comma right after 14.2 demands the short form of the number. Adding .02 ten times in
  // binary could otherwise show up as a tail of stray digits.
  EXPECT_EQ(csv[11].rfind("14.2,", 0), 0u) << csv[11];
  EXPECT_EQ(csv[11].substr(csv[11].size() - 2), ",1");
}

TEST_F(Cli, SweepDefaultsFollowTheDisplay) {
  // A first sweep from 14.1 MHz on 25 rows: increment .02, 21 rows to 14.500, centre 14.3.
  const CliRun run = Run({"sweep", reference_, "--rows", "25", "--start", "14.1"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[21].substr(0, 9), "   14.500");
  EXPECT_EQ(lines[11].substr(67), " 1.00");
  EXPECT_NE(lines[22].find("at  14.300 mHz"), std::string::npos);

  // 50 rows: 46 steps of .01, centre 20 steps on.
  const std::vector<std::string> tall = Lines(Run({"sweep", reference_, "--start", "14"}).out);
  ASSERT_EQ(tall.size(), 48u);
  EXPECT_EQ(tall[46].substr(0, 9), "   14.450");
  EXPECT_EQ(tall[21].substr(67), " 1.00");
}

TEST_F(Cli, SweepCentreRules) {
  // To the kHz, 14.2006 is 14.201, which no step of .02 from 14 meets. The 14.2004 further down is
  // 14.200 and passes. A centre the user gave and that is refused ends the command before it
  // prints a table.
  const CliRun refused = Run({"sweep", reference_, "--rows", "25", "--start", "14", "--center", "14.2006"});
  EXPECT_EQ(refused.code, kExitFailure);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "beamlab-cli: " + reference_ +
                             ": centre 14.2006 MHz is UNACCEPTABLE: it must equal one of the steps, 14.000 to "
                             "14.400 MHz, to the kHz\n");

  const CliRun accepted = Run({"sweep", reference_, "--rows", "25", "--start", "14", "--center", "14.2004"});
  EXPECT_EQ(accepted.code, kExitOk);
  EXPECT_EQ(Lines(accepted.out)[11].substr(67), " 1.00");

  // The default centre lies beyond five steps: the table comes without the VSWR column.
  const CliRun shortTable = Run({"sweep", reference_, "--rows", "25", "--start", "14", "--steps", "5"});
  // A default centre that does not fit is no failure: five steps end at 14.080, short of 14.200,
  // so the command warns on standard error and still succeeds. Six lines are the heading and five
  // steps; the resistance line goes together with the VSWR.
  EXPECT_EQ(shortTable.code, kExitOk);
  EXPECT_EQ(Lines(shortTable.out).size(), 6u);
  EXPECT_EQ(shortTable.out.find("VSWR"), std::string::npos);
  EXPECT_NE(shortTable.err.find("default centre 14.200 MHz is UNACCEPTABLE"), std::string::npos) << shortTable.err;

  const CliRun single = Run({"sweep", reference_, "--start", "14.175", "--step", "0"});
  EXPECT_EQ(single.code, kExitOk);
  // An increment of 0 gives a single frequency without a centre, and unlike the short table it
  // gives no warning. The figures must agree with those of analyze at 14.175.
  ASSERT_EQ(Lines(single.out).size(), 2u);
  EXPECT_EQ(Lines(single.out)[1], "   14.175       7.52       29.66               26.21-j2.68");
  EXPECT_EQ(single.err, "");

  // A negative increment sweeps downwards; the centre is found among its steps.
  const CliRun downwards = Run({"sweep", reference_, "--start", "14.4", "--step", "-.02", "--center", "14.2"});
  ASSERT_EQ(downwards.code, kExitOk) << downwards.err;
  const std::vector<std::string> down = Lines(downwards.out);
  ASSERT_EQ(down.size(), 48u);
  EXPECT_EQ(down[11].substr(0, 9), "   14.200");
  EXPECT_EQ(down[11].substr(down[11].size() - 4), "1.00");
}

TEST_F(Cli, PatternGivesTheReferenceFigures) {
  const CliRun free = Run({"pattern", reference_, "--freq", "14.175", "--plane", "H"});
  ASSERT_EQ(free.code, kExitOk) << free.err;
  const std::vector<std::string> lines = Lines(free.out);
  // The heading, 181 whole degrees from 0 to 180 and five lines of summary. An angle's gain is
  // therefore on the line numbered angle + 1.
  ASSERT_EQ(lines.size(), 187u);
  EXPECT_EQ(lines[0], "DEGREES  GAIN (dBi)");
  EXPECT_EQ(lines[1], "      0    7.52");
  EXPECT_EQ(lines[91], "     90   -1.13");
  EXPECT_EQ(lines[181], "    180  -22.15");
  EXPECT_EQ(lines[182], "Pattern maximum    7.52 dBi at   0.00 degrees elevation");
  // The printed gains would give 7.52 + 22.15 = 29.67, so this figure cannot be taken from the
  // rounded table.
  EXPECT_EQ(lines[184], "Front-to-back       29.66 dB") << "the engine's own front-to-back";
  EXPECT_EQ(lines[186].substr(0, 37), "Largest sidelobe   -22.15 dBi at 180 ");

  const CliRun ground = Run({"pattern", reference_, "--freq", "14.175", "--plane", "h", "--ground", "--heights", "1"});
  // The plane is given as a small h here, which must work like H. The ground adds 13.35 - 7.52 =
  // 5.83 dB, a little under the 6 dB that a full reflection can give.
  EXPECT_EQ(Lines(ground.out)[15], "     14   13.35");
  EXPECT_EQ(Lines(ground.out)[182], "Pattern maximum   13.35 dBi at  14.00 degrees elevation");
  EXPECT_EQ(Lines(ground.out).back().substr(0, 22), "Take-off angle      14");

  const CliRun two = Run({"pattern", reference_, "--freq", "14.175", "--plane", "H", "--ground", "--heights", "1,1.5"});
  EXPECT_EQ(Lines(two.out)[182], "Pattern maximum   16.02 dBi at  11.00 degrees elevation");

  const CliRun stack = Run({"pattern", reference_, "--freq", "14.175", "--plane", "H", "--stack", "2", "--spacing", ".5"});
  // Two antennas in free space gain 10.53 - 7.52 = 3.01 dB, the doubling of power at 0 degrees.
  EXPECT_EQ(Lines(stack.out)[1], "      0   10.53");

  const Json json = ParsedJson(Run({"pattern", reference_, "--freq", "14.175", "--plane", "E", "--json"}).out);
  const std::vector<std::string> names = MemberNames(json);
  // Guards the begin() + 3 below, which would run past the end of a shorter list.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"frequency", "plane", "pattern_gain"}));
  EXPECT_EQ(json["frequency"], 14.175);
  EXPECT_EQ(json["plane"], "E");
  const Json& gain = json["pattern_gain"];
  ASSERT_EQ(gain.size(), 181u);
  EXPECT_TRUE(WrittenAs(gain[0], "7.5")) << gain[0];
  // The array has no heading, so its index is the angle itself; the CSV below needs 91 for the
  // same 90 degrees.
  EXPECT_EQ(gain[90], -49) << "90 degrees in the E-plane";
  EXPECT_EQ(names.back(), "pattern_max_angle");
  EXPECT_EQ(json["pattern_max_angle"], 0);
  const Json& figures = json["figures"];
  // Compared exactly, so rounding one of these three numbers on output could break the match.
  EXPECT_EQ(figures["front_to_back"], gain[0].get<double>() - gain[180].get<double>());
  EXPECT_GT(figures["beamwidth"].get<double>(), 0);
  EXPECT_TRUE(figures["take_off_angle"].is_null()) << "free space";

  const std::vector<std::string> csv = Lines(Run({"pattern", reference_, "--plane", "E", "--csv"}).out);
  ASSERT_EQ(csv.size(), 182u);
  EXPECT_EQ(csv[0], "angle,gain");
  EXPECT_EQ(csv[91], "90,-49");
}

TEST_F(Cli, RefusesBadArgumentsWithOneLine) {
  // Messages quote a number in the program's own form, not as typed: 1e-5 comes back as .00001 and
  // -1e6 as -1000000. Control bytes in an argument are printed as \x1B and the like, so they
  // cannot act on the terminal. The limit on --steps follows the display: 21 for 25 rows, 46 for
  // the default 50.
  const struct {
    std::vector<std::string> arguments;
    // Without the program's name and the line end, which the loop adds.
    const char* error;
  } cases[] = {
      {{"sweep", "@", "--rows", "30"}, "sweep: --rows 30: must be 25, 43 or 50"},
      {{"sweep", "@", "--rows", "25", "--steps", "22"},
       "sweep: --steps 22: must be a whole number from 1 to 21 (the rows of this display; see --rows)"},
      {{"sweep", "@", "--steps", "2.5"}, "sweep: --steps 2.5: must be a whole number from 1 to 46 (the rows of this display; see --rows)"},
      {{"sweep", "@", "--start", "0"}, "sweep: --start 0: must be from .001 to 100000 MHz"},
      {{"sweep", "@", "--start", "1e300"}, "sweep: --start 1E+300: must be from .001 to 100000 MHz"},
      {{"analyze", "@", "--freq", "1e-5"}, "analyze: --freq .00001: must be from .001 to 100000 MHz"},
      {{"sweep", "@", "--step", "-1e6"}, "sweep: --step -1000000: must be from -100000 to 100000 MHz"},
      {{"sweep", "@", "--step", "0", "--center", "14"}, "sweep: --center needs a --step other than 0"},
      {{"sweep", "@", "--json", "--csv"}, "sweep: --json and --csv exclude each other"},
      {{"sweep"}, "sweep: a design file (FILE.INP) is needed (see beamlab-cli sweep --help)"},
      {{"sweep", "@", "B.INP"}, "sweep: unexpected argument B.INP (see beamlab-cli sweep --help)"},
      {{"sweep", "@", "--stop", "1"}, "sweep: unknown option --stop (see beamlab-cli sweep --help)"},
      {{"analyze", "@", "--freq", "abc"}, "analyze: --freq abc: not a number"},
      {{"analyze", "@", "--freq", "\x1b]0;owned\x07"}, "analyze: --freq \\x1B]0;owned\\x07: not a number"},
      {{"frobnicate"}, "unknown command \"frobnicate\" (see beamlab-cli --help)"},
      {{"pattern", "@"}, "pattern: --plane E or --plane H is needed"},
      {{"pattern", "@", "--plane", "X"}, "pattern: --plane X: must be E or H"},
      {{"pattern", "@", "--plane", "E", "--ground", "--heights", "1"},
       "pattern: --ground: ground patterns are computed in the H-plane only"},
      {{"pattern", "@", "--plane", "H", "--ground"}, "pattern: --ground needs --heights H1,H2,... (wavelengths)"},
      {{"pattern", "@", "--plane", "H", "--ground", "--heights", "1", "--spacing", "1"},
       "pattern: --spacing is for free space; over ground give --heights"},
      {{"pattern", "@", "--plane", "H", "--ground", "--stack", "2", "--heights", "1"},
       "pattern: --heights gives 1 heights for --stack 2"},
      {{"pattern", "@", "--plane", "H", "--ground", "--heights", "1,0"},
       "pattern: --heights: the height of antenna 2 must be above 0"},
      {{"pattern", "@", "--plane", "H", "--ground", "--heights", "-1"},
       "pattern: --heights: the height of antenna 1 must be above 0"},
      {{"pattern", "@", "--plane", "H", "--ground", "--heights", "1,x"},
       "pattern: --heights 1,x: must be numbers separated by commas"},
      {{"pattern", "@", "--plane", "H", "--ground", "--heights", "1,1,1,1,1,1,1,1,1"},
       "pattern: --heights: at most 8 antennas"},
      {{"pattern", "@", "--plane", "H", "--heights", "1"}, "pattern: --heights needs --ground"},
      {{"pattern", "@", "--plane", "H", "--stack", "2"}, "pattern: --stack 2 needs --spacing WL"},
      {{"pattern", "@", "--plane", "H", "--stack", "2", "--spacing", "0"}, "pattern: --spacing 0: must be above 0"},
      {{"pattern", "@", "--plane", "H", "--stack", "2", "--spacing", "-.5"}, "pattern: --spacing -.5: must be above 0"},
      {{"pattern", "@", "--plane", "E", "--stack", "9", "--spacing", ".5"},
       "pattern: --stack 9: must be a whole number from 1 to 8"},
      {{"pattern", "@", "--plane", "E", "--spacing", ".5"}, "pattern: --spacing needs --stack 2 or more"},
  };
  for (const auto& c : cases) {
    // The table is constant, so "@" is replaced by the path of the reference design in a copy.
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments) {
      if (argument == "@") argument = reference_;
    }
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.code, kExitUsage) << c.error;
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_EQ(run.err, "beamlab-cli: " + std::string(c.error) + "\n");
  }
}

TEST_F(Cli, RefusesBadDesignsWithFileAndLine) {
  const struct {
    // In the ELF case the literal is split after \x7f because a hex escape takes in as many hex
    // digits as follow, and E is one.
    const char* text;
    const char* rows;
    const char* error;
  } cases[] = {
      {" 2\r\nE\r\n35\r\n\r\n0\r\n14\r\n1\r\n1\r\nBEAMLAB 3.0\r\nx\r\n", "50",
       "line 4: element 2: length cell is empty or not a number"},
      {" 3\r\nE\r\n35\r\n33\r\n31\r\n0\r\n14\r\nabc\r\n1\r\n1\r\n1\r\n", "50",
       "line 8: element 3: spacing cell is empty or not a number"},
      {" 3\r\nE\r\n17.6\r\n16.9\r\n15.8\r\n0\r\n4.2", "50", "line 8: element 3: spacing cell is empty or not a number"},
      {" 2\r\nE\r\n35\r\n33\r\n0\r\n14\r\n1\r\n0.0\r\n", "50", "line 8: element 2: diameter cell is empty or not a number"},
      {" 1\r\nE\r\n35\r\n0\r\n1\r\n", "50", "line 1: element count 1: a design needs at least 2 elements"},
      {"", "50", "line 1: element count 0: a design needs at least 2 elements"},
      {"-2\r\nE\r\n", "50", "line 1: Bad element count"},
      {" 2\r\nX\r\n35\r\n33\r\n0\r\n14\r\n1\r\n1\r\n", "50", "line 2: Unit code is not E, M, I or C"},
      {" 2\r\nE\r\n1\r\n1\r\n0\r\n1\r\n1\r\n1\r\nBEAMLAB 3.0\r\nx\r\n 2\r\nE\r\n35\r\n\r\n", "50",
       "line 14: element 2: length cell is empty or not a number"},
      {" 2\r\nE\r\n1\r\n1\r\n0\r\n1\r\n1\r\n1\r\nBEAMLAB 3.0\r\nx\r\n\r\n 1\r\nE\r\n", "50",
       "line 12: element count 1: a design needs at least 2 elements"},
      {" 2\r\nE\r\n1\r\n1\r\n0\r\n1\r\n1\r\n1\r\nBEAMLAB 3.0\r\nx\r\n 2\r\nZ\r\n", "50",
       "line 12: Unit code is not E, M, I or C"},
      {"\x7f" "ELF\x02\x01\x01\x01\r\n", "50", "line 1: Not a design file"},
      {" 22\r\nE\r\n", "25",
       "line 1: File Unusable with CGA: more than 21 elements (the most this display holds; see --rows)"},
  };
  for (const auto& c : cases) {
    const std::string file = Write("BAD.INP", c.text);
    const CliRun run = Run({"analyze", file, "--freq", "14", "--rows", c.rows});
    EXPECT_EQ(run.code, kExitFailure) << c.error;
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_EQ(run.err, "beamlab-cli: " + file + ": " + c.error + "\n");
  }
  // This device never ends and holds no line end, so the reader has to give up by itself; reading
  // to the end would hang the test.
  const CliRun endless = Run({"analyze", "/dev/zero"});
  EXPECT_EQ(endless.code, kExitFailure);
  EXPECT_EQ(endless.err, "beamlab-cli: /dev/zero: line 1: Not a design file\n");
  const CliRun missing = Run({"analyze", (dir_ / "NONE.INP").string()});
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_EQ(missing.err, "beamlab-cli: " + (dir_ / "NONE.INP").string() + ": Path/file access error\n");
}

TEST_F(Cli, EngineFaultEndsTheCommandWithItsReason) {
  // The spacings are 0, 2.44 and 2.44: the second and third elements stand in the same place. Each
  // cell is a good number, so the design reads without error and the fault appears in the
  // computation.
  const std::string file = Write(
      "SAME.INP", " 3\r\nM\r\n10.67\r\n10.17\r\n9.6\r\n0\r\n2.44\r\n2.44\r\n2.54\r\n2.54\r\n2.54\r\n");
  // Each command gets an option that belongs to the other. The usage code shows that arguments are
  // judged before the faulty design is computed.
  for (const char* command : {"analyze", "sweep"}) {
    const CliRun run = Run({command, file, "--freq", "14", "--start", "14"});
    EXPECT_EQ(run.code, kExitUsage) << "--start is not an analyze option";
  }
  const CliRun run = Run({"analyze", file, "--freq", "14"});
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.out, "");
  // The engine's reason is left open; what counts is that it follows the file's name and fills one
  // line.
  EXPECT_EQ(run.err.rfind("beamlab-cli: " + file + ": ", 0), 0u) << run.err;
  EXPECT_EQ(Count(run.err, "\n"), 1u);
}

TEST_F(Cli, HelpForTheProgramAndEveryCommand) {
  const CliRun help = Run({"--help"});
  EXPECT_EQ(help.code, kExitOk);
  // Asks one command for its own help. Two names mean a command and its subcommand, written with a
  // blank between them; readsDesign decides which kind of file the usage line must show.
  const auto expectOwnHelp = [&](const std::vector<std::string>& names, bool readsDesign) {
    std::vector<std::string> arguments = names;
    arguments.push_back("--help");
    const CliRun own = Run(arguments);
    const std::string name = names.size() == 1 ? names[0] : names[0] + " " + names[1];
    const std::string file = readsDesign ? " FILE.INP" : " FILE.nec";
    EXPECT_EQ(own.code, kExitOk) << name;
    EXPECT_EQ(own.out.rfind("Usage: beamlab-cli " + name + file, 0), 0u) << own.out;
    EXPECT_NE(own.out.find("--rows 25|43|50"), std::string::npos) << name;
  };
  // Walks the program's own command table, so a new command is tested without a change here. One
  // with subcommands is not asked for help itself; its subcommands are.
  for (const CliCommand* command : CliCommands()) {
    const std::string name(command->name);
    // The blank after the name keeps a command from being found as the start of a longer name.
    EXPECT_NE(help.out.find("  " + name + " "), std::string::npos) << name;
    if (command->subcommands == nullptr) {
      expectOwnHelp({name}, command->readsDesign);
      continue;
    }
    for (const CliCommand* sub : *command->subcommands) expectOwnHelp({name, std::string(sub->name)}, sub->readsDesign);
  }
  const CliRun none = Run({});
  EXPECT_EQ(none.code, kExitUsage);
  EXPECT_EQ(none.out, "");
  // Without arguments the same help goes to standard error, with the usage code.
  EXPECT_EQ(none.err, help.out);
}

TEST(CliExamples, EveryExampleAnalysesAsAYagi) {
  // Takes whatever lies in the folder, so a file there that is no design makes this test fail. No
  // --start is given: sweep must find a usable range for each example by itself.
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCli({"sweep", entry.path().string(), "--json"}, out, err), kExitOk) << entry.path() << err.str();
    EXPECT_NO_THROW(ParsedJson(out.str())) << entry.path();
  }
}

}  // namespace
}  // namespace beamlab
