// Perfect matchings in the "may still meet" graph of one section (Edmonds' blossom search). The
// pairing uses it to skip a partner whose choice leaves the rest of the section unpairable, so the
// search never wanders through a hopeless subtree: it finds the same pairing as a plain
// depth-first search, without its exponential worst case.
#pragma once

#include <vector>

namespace swiss {

class PerfectMatcher {
 public:
  // adjacency[v]: the vertices v may be paired with (symmetric).
  explicit PerfectMatcher(const std::vector<std::vector<int>>& adjacency);

  // Builds a maximum matching over the active vertices; true when it covers them all.
  bool Reset(const std::vector<char>& active);
  // With a perfect matching in place: pairs a with p and removes both when the remaining active
  // vertices still have a perfect matching (kept up to date); false (nothing changed) otherwise.
  bool TryRemovePair(int a, int p);

 private:
  int Lca(int a, int b);
  void MarkPath(int v, int b, int child);
  int FindPath(int root);
  void Augment(int v);

  const std::vector<std::vector<int>>& adj_;
  int n_;
  std::vector<char> active_, used_, blossom_, seen_;
  std::vector<int> match_, parent_, base_, queue_;
};

}  // namespace swiss
