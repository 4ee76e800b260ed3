#include "synchro/journal_des_changements.h"

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "pont/appel.h"
#include "socle/catalogue.h"

namespace ambrelune::serveur {

namespace {

constexpr std::size_t TAILLE_DES_ENVOIS = 64 * 1024;

// The stream's bytes, sent by pieces; once a send failed, nothing more is sent.
class Tampon {
 public:
  explicit Tampon(const Envoyer& envoyer) : envoyer_(envoyer) {}
  void ajouter(const Json& ligne) {
    texte_ += pont::enTexte(ligne);
    texte_ += '\n';
    if (texte_.size() >= TAILLE_DES_ENVOIS) vider();
  }
  bool vider() {
    if (ok_ && !texte_.empty()) ok_ = envoyer_(texte_);
    texte_.clear();
    return ok_;
  }
  bool ok() const { return ok_; }

 private:
  const Envoyer& envoyer_;
  std::string texte_;
  bool ok_ = true;
};

// One table's changes, or the tombstones, in the order of `version` (the first column).
struct Curseur {
  std::unique_ptr<Instruction> lecture;
  std::string_view table;  // empty: the tombstones
};

struct PlusAncien {
  bool operator()(const Curseur* a, const Curseur* b) const { return a->lecture->entier(0) > b->lecture->entier(0); }
};

// The changes of one sequence: the company file's (`schema` "main") or the national one's.
void envoyerUneSequence(Connexion& connexion, std::string_view schema, socle::Portee portee, std::int64_t depuis,
                        bool suppressions, Tampon& tampon) {
  const std::string prefixe = nomSql(schema) + ".";
  std::vector<Curseur> curseurs;
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    if (table.portee != portee) continue;
    curseurs.push_back(
        {std::make_unique<Instruction>(connexion, "SELECT version, * FROM " + prefixe + nomSql(table.nom) +
                                                      " WHERE version > ? ORDER BY version"),
         table.nom});
  }
  if (suppressions) {
    curseurs.push_back(
        {std::make_unique<Instruction>(connexion, "SELECT version, table_cible, ligne_id FROM " + prefixe +
                                                      "serveur_suppressions WHERE version > ? "
                                                      "ORDER BY version"),
         {}});
  }
  std::priority_queue<Curseur*, std::vector<Curseur*>, PlusAncien> suivants;
  for (Curseur& curseur : curseurs) {
    if (curseur.lecture->lier(1, depuis).avancer()) suivants.push(&curseur);
  }
  while (!suivants.empty() && tampon.ok()) {
    Curseur* curseur = suivants.top();
    suivants.pop();
    const Instruction& lecture = *curseur->lecture;
    if (curseur->table.empty()) {
      tampon.ajouter({{"type", "suppression"},
                      {"table", *lecture.texte(1)},
                      {"id", *lecture.texte(2)},
                      {"version", lecture.entier(0)}});
    } else {
      Json ligne = lecture.ligne();
      Json id = ligne["id"];
      tampon.ajouter({{"type", "ligne"},
                      {"table", curseur->table},
                      {"id", std::move(id)},
                      {"version", lecture.entier(0)},
                      {"ligne", std::move(ligne)}});
    }
    if (curseur->lecture->avancer()) suivants.push(curseur);
  }
}

}  // namespace

Position positionActuelle(Connexion& connexion) {
  Instruction lecture(connexion,
                      "SELECT s.derniere_version, n.derniere_version "
                      "FROM main.serveur_sequence s, nationale.serveur_sequence n");
  if (!lecture.avancer()) throw ErreurSqlite("la séquence des changements manque");
  return {lecture.entier(0), lecture.entier(1)};
}

bool envoyerLesChangements(Connexion& connexion, const std::optional<Position>& depuis, const Position& jusqua,
                           std::int64_t dernierLotDecide, const Envoyer& envoyer) {
  Tampon tampon(envoyer);
  const Position debut = depuis.value_or(Position{});
  if (debut.societe < jusqua.societe) {
    envoyerUneSequence(connexion, "main", socle::Portee::abonne, debut.societe, depuis.has_value(), tampon);
  }
  if (debut.nationale < jusqua.nationale) {
    envoyerUneSequence(connexion, "nationale", socle::Portee::nationale, debut.nationale, depuis.has_value(), tampon);
  }
  tampon.ajouter({{"type", "point"}, {"position", enTexte(jusqua)}, {"dernierLotDecide", dernierLotDecide}});
  return tampon.vider();
}

}  // namespace ambrelune::serveur
