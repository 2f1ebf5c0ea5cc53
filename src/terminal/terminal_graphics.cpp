#include "terminal/terminal_graphics.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "terminal/terminal_guard.hpp"

namespace beamlab {

namespace {

// A one-pixel kitty image query, then the primary device attributes request: every terminal
// answers the second, so its answer ends the wait, and only kitty-speaking ones the first.
constexpr std::string_view kQueries = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
constexpr int kAnswerWaitMs = 400;

bool StartsWith(const char* text, std::string_view prefix) {
  return text != nullptr && std::string_view(text).substr(0, prefix.size()) == prefix;
}

// The device attributes answer "ESC [ ? 62 ; 4 ; 22 c" is complete at its "c".
bool AttributesComplete(std::string_view replies) {
  const size_t start = replies.find("\x1b[?");
  return start != std::string_view::npos && replies.find('c', start) != std::string_view::npos;
}

}  // namespace

GraphicsProtocol ChooseGraphicsProtocol(const char* override, bool insideMultiplexer, const TerminalAnswers& answers) {
  if (override != nullptr) {
    if (std::strcmp(override, "kitty") == 0) return GraphicsProtocol::kKitty;
    if (std::strcmp(override, "sixel") == 0) return GraphicsProtocol::kSixel;
    if (std::strcmp(override, "cells") == 0) return GraphicsProtocol::kCells;
  }
  if (insideMultiplexer) return GraphicsProtocol::kCells;
  if (answers.kittyImages) return GraphicsProtocol::kKitty;
  if (answers.sixel) return GraphicsProtocol::kSixel;
  return GraphicsProtocol::kCells;
}

TerminalAnswers ParseTerminalAnswers(std::string_view replies) {
  TerminalAnswers answers;
  answers.kittyImages = replies.find("\x1b_Gi=31;OK") != std::string_view::npos;
  const size_t start = replies.find("\x1b[?");
  if (start == std::string_view::npos) return answers;
  const size_t end = replies.find('c', start);
  std::string_view parameters = replies.substr(start + 3, end == std::string_view::npos ? end : end - start - 3);
  while (!parameters.empty()) {
    const size_t semicolon = parameters.find(';');
    if (parameters.substr(0, semicolon) == "4") answers.sixel = true;
    if (semicolon == std::string_view::npos) break;
    parameters.remove_prefix(semicolon + 1);
  }
  return answers;
}

GraphicsProtocol ProbeGraphicsProtocol() {
  const char* override = std::getenv("BEAMLAB_GRAPHICS");
  const bool multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr ||
                           StartsWith(std::getenv("TERM"), "screen") || StartsWith(std::getenv("TERM"), "tmux");
  const GraphicsProtocol without = ChooseGraphicsProtocol(override, multiplexer, {});
  const GraphicsProtocol with = ChooseGraphicsProtocol(override, multiplexer, {true, true});
  if (without == with) return without;  // the answers would change nothing

  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return without;
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  WriteToTerminal(kQueries);
  std::string replies;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
  while (!AttributesComplete(replies)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count > 0) replies.append(buffer, static_cast<size_t>(count));
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return ChooseGraphicsProtocol(override, multiplexer, ParseTerminalAnswers(replies));
}

}  // namespace beamlab
