// The computed reads of the screens, where the rows are. A read is described as JSON:
//   {"requete": sql, "parametres": […]}                  the rows of one read-only statement
//   {"appel": name, "arguments": [read | {"valeur": v}…]} a domain function of the bridge over other reads
//                                                          and plain values
// Every computed value is kept, shared by every read that names it (two screens, two tabs), until a
// table it reads changes: a whole table is read and computed once, and a screen's request (a search, a
// tab, a page) recomputes only what depends on it. Rows themselves are kept only while the computations
// of one run need them (lacherLesLignes ends it), and a large table's rows (over GRANDE_TABLE) only until
// the last call of the read being computed that needs them has run: the rows of every large table at once
// would not fit the worker's memory. What stays is what the domain made of them, which is what the next
// request reads. What no followed read names any more is let go, and freed a part at a time.
// A function that answers its rows again with a column more (the bridge's `QuiPrend`) is handed a large
// table's rows read for it alone rather than a copy: the worker never holds a whole table twice.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::localdb {

// Where a computation reads its rows: the database's reads, as the engine makes them.
struct SourceDesCalculs {
  std::function<Json(std::string_view sql, const Json& parametres)> lire;
  std::function<std::set<std::string>(std::string_view sql)> tablesLues;
};

inline constexpr std::size_t GRANDE_TABLE = 20000;

class Calculs {
 public:
  explicit Calculs(SourceDesCalculs source) : source_(std::move(source)) {}

  // The read's value, from what is kept where it can. A malformed description, a failed statement or
  // a domain function's error throws; what it computed before is kept.
  const Json& calculer(const Json& description);
  // The rows read for the computations of this run go; what was computed from them stays. What the last
  // changes made stale is freed here too.
  void lacherLesLignes();
  // Every table the read depends on.
  std::set<std::string> tablesLues(const Json& description);
  // Committed changes: every kept value that read one of these tables goes. Its memory is given back later
  // (lacherLesLignes, libererUnPeu), after the run that computes the screens anew: freeing a whole
  // table's computed rows takes a fifth of a second in the worker, which a write's screens need not wait.
  void oublier(const std::set<std::string>& tablesChangees);
  // Keeps only what these reads (the followed ones) name, themselves included; what goes waits to be freed
  // (libererUnPeu).
  void garderSeulement(const std::vector<Json>& descriptions);
  // Frees part of what waits (some 200 000 values): a screen left behind holds whole tables' computed rows,
  // whose freeing at once would keep the next request waiting a fifth of a second. True while some waits.
  bool libererUnPeu();

  std::size_t gardes() const { return gardes_.size(); }
  // The stale values whose memory is not given back yet.
  std::size_t perimees() const { return perimees_.size(); }

 private:
  struct Garde {
    Json valeur;
    std::set<std::string> tables;
    bool requete = false;
  };
  Garde& evaluer(const Json& description);
  // The function's answer over its sources' values (`cles`: their descriptions), lent to it; the tables
  // they read are added to `tables`.
  Json appeler(const std::string& nom, const Json& arguments, const std::vector<Garde*>& sources,
               const std::vector<std::string>& cles, std::set<std::string>& tables);
  void noterLesCles(const Json& description, std::set<std::string>& cles) const;
  // How many calls of the read being computed still need each read: a large table's rows go after the
  // last, and may be given to it.
  void compterLesUsages(const Json& description);

  SourceDesCalculs source_;
  std::map<std::string, Garde, std::less<>> gardes_;
  std::map<std::string, int, std::less<>> usages_;
  std::vector<std::string> prises_;  // the rows given to a function during this computation
  std::vector<Json> perimees_;       // forgotten, to be freed
};

}  // namespace ambrelune::localdb
