// The four hand-record readers and the checks around them.
#include "publish/deals.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

#include "app/error.h"
#include "app/text.h"
#include "scoring/score_tables.h"

namespace swiss {
namespace {

// The text lines of a file, line ends (LF, CRLF or CR) removed.
std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    // A CR followed by LF is one line end; an empty line between two ends is kept as "".
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // Text after the last end is kept, but a trailing end adds nothing, so "a\r\n" gives just "a".
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A whole number from the digits of `s` (blanks around allowed); 0 when there is none.
int NumberIn(std::string_view s) {
  std::string t = Trim(s);
  // At most six digits keep the value inside int; a sign or any other non-digit gives 0.
  if (t.empty() || t.size() > 6) return 0;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool ValidBoard(int board) { return board >= 1 && board <= kMaxDealBoards; }

// Stores 16 holdings listed hand by hand (spades..clubs), the first hand being `first_hand`.
void StoreHoldings(Deal& deal, const std::vector<std::string>& parts, int first_hand) {
  // Part p goes to hand (first_hand + p / 4) % 4 and suit p % 4: with first_hand 2, parts 0-3 are
  // South's and parts 12-15 are East's. Missing or blank parts become "-".
  for (size_t p = 0; p < 16; ++p) {
    std::string h = p < parts.size() ? ToUpper(Trim(parts[p])) : std::string();
    if (h.empty()) h = "-";
    int hand = (first_hand + static_cast<int>(p / 4)) % 4;
    deal.holding[static_cast<size_t>(hand * 4 + static_cast<int>(p % 4))] = h;
  }
}

// The smallest and largest present board.
void SetRange(DealTable& t) {
  t.first = t.last = 0;
  for (int b = 1; b <= kMaxDealBoards; ++b) {
    if (!t.Board(b).present) continue;
    if (t.first == 0) t.first = b;
    t.last = b;
  }
}

// Card c is suit c / 13 and rank c % 13 of kRankOrder, so 0 is the spade ace and 51 the club two.
void AppendRank(Deal& deal, int hand, int card /* 0..51 */) {
  std::string& h = deal.holding[static_cast<size_t>(hand * 4 + card / 13)];
  if (h == "-") h.clear();
  h += kRankOrder[static_cast<size_t>(card % 13)];
}

void FillVoids(Deal& deal) {
  for (auto& h : deal.holding) {
    if (h.empty()) h = "-";
  }
}

int HandOfLetter(char c) {
  for (int h = 0; h < 4; ++h) {
    // Clearing bit 0x20 upper-cases an ASCII letter, so 'n' also gives North.
    if (kHandLetters[static_cast<size_t>(h)] == (c & ~0x20)) return h;
  }
  return -1;
}

}  // namespace

DealFormat DealFormatOfName(std::string_view name) {
  if (name.size() < 3) return DealFormat::kUnknown;
  std::string ext = ToLower(name.substr(name.size() - 3));
  if (ext == "pbn") return DealFormat::kPBN;
  if (ext == "dup") return DealFormat::kDUP;
  if (ext == "dlm") return DealFormat::kDLM;
  if (ext == "bri") return DealFormat::kBRI;
  return DealFormat::kUnknown;
}

DealTable ParseDeals(std::string_view bytes, DealFormat format) {
  switch (format) {
    case DealFormat::kPBN:
      return SetDealPBN(bytes);
    case DealFormat::kDUP:
      return SetDealDUP(bytes);
    case DealFormat::kDLM:
      return SetDealDLM(bytes);
    case DealFormat::kBRI:
      return SetDealBRI(bytes);
    case DealFormat::kUnknown:
      break;
  }
  return {};
}

DealTable SetDealPBN(std::string_view bytes) {
  DealTable t;
  // board carries over from line to line, so a [Deal] belongs to the latest [Board]. An unreadable
  // board number sets it to 0, and deals are then skipped until the next valid tag.
  int board = 0;
  for (const std::string& raw : Lines(bytes)) {
    std::string line = Trim(raw);
    if (StartsWith(line, "[Board")) {
      // The number between the quotes.
      size_t q1 = line.find('"'), q2 = line.rfind('"');
      board = q1 != std::string::npos && q2 > q1 ? NumberIn(line.substr(q1 + 1, q2 - q1 - 1)) : 0;
      if (ValidBoard(board)) t.boards[static_cast<size_t>(board)].present = true;
    } else if (StartsWith(line, "[Deal ") && ValidBoard(board)) {
      size_t q1 = line.find('"'), q2 = line.rfind('"');
      // This needs at least two characters between the quotes, so text[0] and text[1] exist.
      if (q1 == std::string::npos || q2 < q1 + 3) continue;
      std::string text = line.substr(q1 + 1, q2 - q1 - 1);
      int first_hand = HandOfLetter(text[0]);
      if (first_hand < 0 || text[1] != ':') continue;
      text = text.substr(2);
      // The spaces between hands become dots, giving one list of 16 holdings that starts from the
      // named first hand.
      for (char& c : text) {
        if (c == ' ') c = '.';
      }
      StoreHoldings(t.boards[static_cast<size_t>(board)], Split(text, '.'), first_hand);
    }
  }
  SetRange(t);
  return t;
}

DealTable SetDealDUP(std::string_view bytes) {
  DealTable t;
  // A file shorter than one 156-byte record gives an empty table.
  if (bytes.size() < 156) return t;
  int first = NumberIn(bytes.substr(148, 3));
  int last = NumberIn(bytes.substr(153, 3));
  size_t d = 0;
  for (int board = first; ValidBoard(board) && board <= last && d + 80 + 67 <= bytes.size();
       ++board) {
    // The 67 deal bytes at offset 80 are 52 ranks and 15 separators (bytes 3 to 6), North first.
    std::string deal(bytes.substr(d + 80, 67));
    for (char& c : deal) {
      if (c >= 3 && c <= 6) c = '.';
    }
    Deal& out = t.boards[static_cast<size_t>(board)];
    StoreHoldings(out, Split(deal, '.'), 0);
    out.present = true;
    // A file may end right after the last deal, without the record's flag byte.
    char flag = d + 147 < bytes.size() ? bytes[d + 147] : ' ';
    // A record with a Y or N flag at offset 147 is 156 bytes long, otherwise 146.
    d += flag == 'Y' || flag == 'N' ? 156 : 146;
  }
  // The header's range is kept even when some of its boards were not read.
  t.first = ValidBoard(first) ? first : 0;
  t.last = ValidBoard(last) ? last : 0;
  return t;
}

DealTable SetDealDLM(std::string_view bytes) {
  DealTable t;
  for (const std::string& line : Lines(bytes)) {
    if (StartsWith(line, "From ")) {
      if (line.size() > 11) t.first = NumberIn(line.substr(11));
    } else if (StartsWith(line, "To bo")) {
      if (line.size() > 9) t.last = NumberIn(line.substr(9));
    } else if (StartsWith(line, "Board") && line.size() >= 9 + 26) {
      int board = NumberIn(line.substr(6, 2));
      if (!ValidBoard(board)) continue;
      Deal deal;
      bool ok = true;
      for (int j = 0; j < 26 && ok; ++j) {
        char c = line[static_cast<size_t>(9 + j)];
        // Letter value v (a=0 to p=15) deals card 2j to hand v / 4 and card 2j + 1 to hand v % 4,
        // so 'g' (6) gives East then South. Cards run from the spade ace down, so holdings read
        // high to low.
        ok = c >= 'a' && c <= 'p';
        if (!ok) break;
        int v = c - 'a';
        AppendRank(deal, v / 4, 2 * j);
        AppendRank(deal, v % 4, 2 * j + 1);
      }
      // Boards read before the bad line stay in the table.
      if (!ok) break;  // stop at the first line that cannot be read
      FillVoids(deal);
      deal.present = true;
      t.boards[static_cast<size_t>(board)] = deal;
    }
  }
  // The From/To range is used only when both ends are valid; otherwise the range comes from the
  // present boards.
  if (!ValidBoard(t.first) || !ValidBoard(t.last)) SetRange(t);
  return t;
}

DealTable SetDealBRI(std::string_view bytes) {
  DealTable t;
  std::string digits;
  for (char c : bytes) {
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t') digits += c;
  }
  int board = 0;
  // Each 78-digit block is one board: 39 two-digit card numbers from 1 to 52, 13 each for North,
  // East and South. Boards are numbered 1 upward in file order.
  for (size_t pos = 0; pos + 78 <= digits.size() && board < kMaxDealBoards; pos += 78) {
    Deal deal;
    std::array<bool, 52> named{};
    bool ok = true;
    for (int i = 0; i < 39 && ok; ++i) {
      int card = NumberIn(std::string_view(digits).substr(pos + 2 * static_cast<size_t>(i), 2));
      ok = card >= 1 && card <= 52;
      if (!ok) break;
      named[static_cast<size_t>(card - 1)] = true;
      AppendRank(deal, i / 13, card - 1);
    }
    if (!ok) break;
    for (int card = 0; card < 52; ++card) {
      // West takes the unnamed cards. A card named twice gives West 14 cards, which CheckDeals
      // rejects.
      if (!named[static_cast<size_t>(card)]) AppendRank(deal, 3, card);
    }
    FillVoids(deal);
    deal.present = true;
    t.boards[static_cast<size_t>(++board)] = deal;
  }
  // A BRI file has no range of its own, so the range is 1 to the count read, or 0 to 0 when none
  // were read.
  t.first = board > 0 ? 1 : 0;
  t.last = board;
  return t;
}

std::vector<int> CheckDeals(DealTable& table) {
  std::vector<int> incomplete;
  for (int b = 1; b <= kMaxDealBoards; ++b) {
    Deal& deal = table.boards[static_cast<size_t>(b)];
    if (!deal.present) continue;
    // seen is indexed suit * 13 + rank; i % 4 is the suit because holdings are stored hand * 4 +
    // suit.
    std::array<int, 52> seen{};
    int cards = 0;
    bool ok = true;
    for (int i = 0; i < 16 && ok; ++i) {
      const std::string& h = deal.holding[static_cast<size_t>(i)];
      if (h == "-") continue;
      for (char c : h) {
        size_t rank = kRankOrder.find(c);
        ok = rank != std::string_view::npos && ++seen[static_cast<size_t>(i % 4) * 13 + rank] == 1;
        if (!ok) break;
        ++cards;
      }
    }
    // An empty holding adds no cards, so a board with an unfilled hand, such as a PBN board tag
    // without a deal, falls short of 52.
    if (!ok || cards != 52) {
      deal.present = false;
      incomplete.push_back(b);
    }
  }
  return incomplete;
}

std::string IncompleteDealText(int board) {
  return "Board " + std::to_string(board) + ": deal is not complete";
}

DealTable ReadDealFile(const std::string& path, int first, int last, std::vector<int>* incomplete) {
  DealFormat format = DealFormatOfName(path);
  if (format == DealFormat::kUnknown) {
    throw AppError(75, "Filename must have file type .pbn, .dlm, .dup or .bri");
  }
  // Binary mode keeps the CR bytes and the DUP reader's fixed offsets intact.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AppError(53, "File not found: " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  DealTable t = ParseDeals(bytes.str(), format);
  // The check runs before the range is applied, so the list may name boards outside first..last.
  std::vector<int> bad = CheckDeals(t);
  if (incomplete) *incomplete = bad;
  if (first != 0 && last != 0) {
    t.first = first;
    t.last = last;
  }
  return t;
}

std::string DealsFolder(Workspace& ws) {
  std::filesystem::path folder = std::filesystem::path(ws.startup.DataFolder) / "Deals";
  std::error_code ec;
  // The error_code form does not throw; a folder that cannot be made shows up when the file is
  // opened.
  std::filesystem::create_directories(folder, ec);
  return folder.string() + "/";
}

DealTable SetDeal(Workspace& ws, const std::string& name, int first, int last) {
  std::vector<int> incomplete;
  DealTable t = ReadDealFile(DealsFolder(ws) + name, first, last, &incomplete);
  for (int b : incomplete) {
    if (b >= t.first && b <= t.last) ws.ui.Message(IncompleteDealText(b));
  }
  return t;
}

std::string HandText(const Deal& deal, int hand) {
  std::string s;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit > 0) s += '.';
    s += deal.Holding(hand, suit);
  }
  return s;
}

Deal ShuffledDeal(uint32_t seed) {
  std::array<int, 52> cards;
  std::iota(cards.begin(), cards.end(), 0);
  // mt19937's output is fixed by the standard, but how std::shuffle uses it is up to the standard
  // library, so a seed repeats its deal only within one library.
  std::mt19937 gen(seed);
  std::shuffle(cards.begin(), cards.end(), gen);
  // Ranks go in from the ace down so that each holding reads high to low.
  std::array<int, 52> hand_of{};
  // Shuffled position i goes to hand i / 13, which gives each hand thirteen cards.
  for (int i = 0; i < 52; ++i) hand_of[static_cast<size_t>(cards[static_cast<size_t>(i)])] = i / 13;
  Deal deal;
  for (int c = 0; c < 52; ++c) AppendRank(deal, hand_of[static_cast<size_t>(c)], c);
  FillVoids(deal);
  deal.present = true;
  return deal;
}

std::string DealsToPBN(const DealTable& table) {
  // The index is ns + 2 * ew, so 3 means both sides are vulnerable.
  static constexpr std::array<const char*, 4> kVul = {"None", "NS", "EW", "All"};
  std::string s = "% PBN 2.1\r\n% EXPORT\r\n\r\n";
  for (int b = table.first; b <= table.last; ++b) {
    if (!table.Has(b)) continue;
    const Deal& d = table.Board(b);
    const VulnerabilityInfo& v = Vulnerability(b);
    std::string deal = "N:";
    for (int hand = 0; hand < 4; ++hand) {
      if (hand) deal += ' ';
      for (int suit = 0; suit < 4; ++suit) {
        if (suit) deal += '.';
        // A void is written as nothing between its dots, as PBN has it.
        if (d.Holding(hand, suit) != "-") deal += d.Holding(hand, suit);
      }
    }
    s += "[Event \"\"]\r\n[Board \"" + std::to_string(b) + "\"]\r\n[Dealer \"" +
         kHandLetters[static_cast<size_t>(DealerOf(b))] + "\"]\r\n[Vulnerable \"" +
         kVul[(v.ns ? 1u : 0u) + (v.ew ? 2u : 0u)] + "\"]\r\n[Deal \"" + deal + "\"]\r\n\r\n";
  }
  return s;
}

}  // namespace swiss
