// A printable grid of players (title, sub-heading, column headings, rows) as the player database
// and the names screen hand it to the grid viewer and its print layout.
#pragma once

#include <string>
#include <vector>

namespace swiss {

struct PlayerGrid {
  std::string title;
  std::string subtitle;
  std::string layout;  // base name of the files the viewer exports
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace swiss
