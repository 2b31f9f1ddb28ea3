/*
 * Keeps a perfect matching of the active vertices of a fixed graph using Edmonds' blossom method.
 * FindPath grows an alternating tree from one exposed vertex, shrinking odd cycles through Lca and
 * MarkPath, and Augment flips the matching along the path found. Reset builds the matching once;
 * TryRemovePair then repairs it after each removed pair with at most one search.
 */
#include "movement/perfect_matching.h"

#include <algorithm>

namespace swiss {

PerfectMatcher::PerfectMatcher(const std::vector<std::vector<int>>& adjacency)
    : adj_(adjacency), n_(static_cast<int>(adjacency.size())) {}

int PerfectMatcher::Lca(int a, int b) {
  seen_.assign(n_, 0);
  // Walks a's path to the root marking bases, then follows b's path until it reaches a marked
  // base, which is the base of the new blossom.
  for (;;) {
    a = base_[a];
    seen_[a] = 1;
    if (match_[a] < 0) break;
    a = parent_[match_[a]];
  }
  for (;;) {
    b = base_[b];
    if (seen_[b]) return b;
    b = parent_[match_[b]];
  }
}

void PerfectMatcher::MarkPath(int v, int b, int child) {
  while (base_[v] != b) {
    blossom_[base_[v]] = 1;
    blossom_[base_[match_[v]]] = 1;
    parent_[v] = child;
    child = match_[v];
    v = parent_[match_[v]];
  }
}

// Searches an augmenting path from the exposed vertex root; returns its other end or -1.
int PerfectMatcher::FindPath(int root) {
  used_.assign(n_, 0);
  parent_.assign(n_, -1);
  for (int i = 0; i < n_; ++i) base_[i] = i;
  used_[root] = 1;
  queue_.clear();
  queue_.push_back(root);
  for (size_t head = 0; head < queue_.size(); ++head) {
    const int v = queue_[head];
    for (int to : adj_[v]) {
      if (!active_[to] || base_[v] == base_[to] || match_[v] == to) continue;
      // to is already an outer vertex of the tree, so this edge closes an odd cycle, which is
      // shrunk onto the base cur.
      if (to == root || (match_[to] >= 0 && parent_[match_[to]] >= 0)) {
        const int cur = Lca(v, to);
        blossom_.assign(n_, 0);
        MarkPath(v, cur, to);
        MarkPath(to, cur, v);
        for (int i = 0; i < n_; ++i) {
          // Every active vertex whose base lies on the cycle takes the new base, and vertices not
          // yet outer are queued as outer.
          if (active_[i] && blossom_[base_[i]]) {
            base_[i] = cur;
            if (!used_[i]) {
              used_[i] = 1;
              queue_.push_back(i);
            }
          }
        }
      } else if (parent_[to] < 0) {
        parent_[to] = v;
        // An unmatched to ends an augmenting path.
        if (match_[to] < 0) return to;
        used_[match_[to]] = 1;
        queue_.push_back(match_[to]);
      }
    }
  }
  return -1;
}

void PerfectMatcher::Augment(int v) {
  while (v >= 0) {
    const int pv = parent_[v];
    const int next = match_[pv];
    match_[v] = pv;
    match_[pv] = v;
    v = next;
  }
}

bool PerfectMatcher::Reset(const std::vector<char>& active) {
  active_ = active;
  match_.assign(n_, -1);
  base_.assign(n_, 0);
  for (int v = 0; v < n_; ++v) {  // a greedy start saves most searches
    if (!active_[v] || match_[v] >= 0) continue;
    for (int to : adj_[v]) {
      if (active_[to] && match_[to] < 0 && to != v) {
        match_[v] = to;
        match_[to] = v;
        break;
      }
    }
  }
  bool perfect = true;
  for (int v = 0; v < n_; ++v) {
    // Each exposed vertex gets one search; a failed search leaves it exposed and makes the result
    // false.
    if (!active_[v] || match_[v] >= 0) continue;
    const int end = FindPath(v);
    if (end < 0) {
      perfect = false;
      continue;
    }
    Augment(end);
  }
  return perfect;
}

bool PerfectMatcher::TryRemovePair(int a, int p) {
  // a and p are already partners, so dropping both leaves the rest still perfectly matched.
  if (match_[a] == p) {
    active_[a] = active_[p] = 0;
    match_[a] = match_[p] = -1;
    return true;
  }
  const int a2 = match_[a], p2 = match_[p];
  const std::vector<int> saved = match_;
  active_[a] = active_[p] = 0;
  match_[a] = match_[p] = -1;
  if (a2 >= 0) match_[a2] = -1;
  if (p2 >= 0) match_[p2] = -1;
  // Only a2 and p2 are now exposed, so the rest has a perfect matching exactly when one augmenting
  // path joins them.
  if (a2 >= 0 && p2 >= 0) {
    const int end = FindPath(a2);
    if (end >= 0) {
      Augment(end);
      return true;
    }
  }
  match_ = saved;
  active_[a] = active_[p] = 1;
  return false;
}

}  // namespace swiss
