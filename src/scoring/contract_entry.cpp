// Decoding of a typed contract entry, position by position.
#include "scoring/contract_entry.h"

namespace swiss {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDoubling(char c) { return c == 'X' || c == '*'; }

// "=", or a sign followed by digits.
bool IsNumericResult(std::string_view r) {
  if (r == "=") return true;
  if (r.size() < 2 || (r[0] != '+' && r[0] != '-')) return false;
  for (char c : r.substr(1)) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace

DecodedEntry DecodeContract(std::string_view entry, bool us_style) {
  // Characters past the end read as nothing, so a short entry decodes without faults.
  auto at = [&](size_t pos) -> char {
    return pos >= 1 && pos <= entry.size() ? entry[pos - 1] : 0;
  };
  auto put = [](std::string& s, char c) {
    if (c != 0) s.push_back(c);
  };
  DecodedEntry out;
  put(out.contract, at(1));
  out.contract.push_back(' ');
  put(out.contract, at(2));
  size_t pos = 3;
  if (at(2) == 'N') {
    out.contract.push_back('T');
    if (at(3) == 'T') pos = 4;
  }
  if (IsDoubling(at(pos))) {
    out.contract += " x";
    ++pos;
    if (IsDoubling(at(pos))) {
      out.contract += 'x';
      ++pos;
    }
  }

  const char c = at(pos);
  if (c == '=') {
    out.result = "=";
    ++pos;
  } else if (c == '+' || c == '-') {
    out.result.push_back(c);
    put(out.result, at(pos + 1));
    pos += 2;
    if (IsDigit(at(pos))) {
      out.result.push_back(at(pos));
      ++pos;
    }
  } else if (IsDigit(c)) {
    int count = c - '0';
    ++pos;
    if (IsDigit(at(pos))) {
      count = count * 10 + (at(pos) - '0');
      ++pos;
    }
    const int level = IsDigit(at(1)) ? at(1) - '0' : 0;
    const int difference = us_style ? count - level : count - level - 6;
    if (difference > 0) {
      out.result = "+" + std::to_string(difference);
    } else if (difference == 0) {
      out.result = "=";
    } else {
      out.result = us_style ? "?" : "-" + std::to_string(-difference);
    }
  } else {
    out.result = "=";  // no trick count: made exactly, and this character is the declarer
  }
  put(out.declarer, at(pos));
  ++pos;
  if (pos <= entry.size() && IsNumericResult(out.result)) out.lead = entry.substr(pos - 1);
  return out;
}

}  // namespace swiss
