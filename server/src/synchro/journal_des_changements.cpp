#include "synchro/journal_des_changements.h"

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "pont/appel.h"
#include "socle/catalogue.h"

namespace ambrelune::serveur {

namespace {

// The stream's bytes of one turn, handed over once the turn ends or reaches its bound; once a send
// failed, nothing more is sent.
class Tampon {
 public:
  Tampon(const Envoyer& envoyer, std::size_t octetsMax) : envoyer_(envoyer), octetsMax_(octetsMax) {}
  void ajouter(const Json& ligne) {
    texte_ += pont::enTexte(ligne);
    texte_ += '\n';
  }
  bool plein() const { return texte_.size() >= octetsMax_; }
  std::size_t taille() const { return texte_.size(); }
  bool vider() {
    if (ok_ && !texte_.empty()) ok_ = envoyer_(texte_);
    texte_.clear();
    return ok_;
  }

 private:
  const Envoyer& envoyer_;
  std::size_t octetsMax_;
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

// The changes of one sequence after `depuis`, up to the bound of the turn: the company file's (`schema`
// "main") or the national one's. Answers the number of the last change written, or `depuis` when the
// sequence had nothing more; `fini` tells whether every change was written.
std::int64_t envoyerUneSequence(Connexion& connexion, std::string_view schema, socle::Portee portee,
                                std::int64_t depuis, Tampon& tampon, bool& fini) {
  const std::string prefixe = nomSql(schema) + ".";
  std::vector<Curseur> curseurs;
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    if (table.portee != portee) continue;
    curseurs.push_back(
        {std::make_unique<Instruction>(connexion, "SELECT version, * FROM " + prefixe + nomSql(table.nom) +
                                                      " WHERE version > ? ORDER BY version"),
         table.nom});
  }
  if (depuis > 0) {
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
  std::int64_t dernier = depuis;
  while (!suivants.empty() && !tampon.plein()) {
    Curseur* curseur = suivants.top();
    suivants.pop();
    const Instruction& lecture = *curseur->lecture;
    dernier = lecture.entier(0);
    if (curseur->table.empty()) {
      tampon.ajouter({{"type", "suppression"}, {"table", *lecture.texte(1)}, {"id", *lecture.texte(2)}, {"version", dernier}});
    } else {
      Json ligne = lecture.ligne();
      Json id = ligne["id"];
      tampon.ajouter({{"type", "ligne"},
                      {"table", curseur->table},
                      {"id", std::move(id)},
                      {"version", dernier},
                      {"ligne", std::move(ligne)}});
    }
    if (curseur->lecture->avancer()) suivants.push(curseur);
  }
  fini = suivants.empty();
  return dernier;
}

}  // namespace

Position positionActuelle(Connexion& connexion) {
  Instruction lecture(connexion,
                      "SELECT s.derniere_version, n.derniere_version "
                      "FROM main.serveur_sequence s, nationale.serveur_sequence n");
  if (!lecture.avancer()) throw ErreurSqlite("la séquence des changements manque");
  return {lecture.entier(0), lecture.entier(1)};
}

Envoi envoyerLesChangements(Connexion& connexion, const Position& depuis, const Position& jusqua,
                            std::int64_t dernierLotDecide, const Envoyer& envoyer, std::size_t octetsMax,
                            bool etape) {
  Tampon tampon(envoyer, octetsMax);
  Position atteinte = depuis;
  bool fini = true;
  if (depuis.societe < jusqua.societe) {
    atteinte.societe = envoyerUneSequence(connexion, "main", socle::Portee::abonne, depuis.societe, tampon, fini);
    if (fini) atteinte.societe = jusqua.societe;
  }
  if (fini && depuis.nationale < jusqua.nationale) {
    atteinte.nationale =
        envoyerUneSequence(connexion, "nationale", socle::Portee::nationale, depuis.nationale, tampon, fini);
  }
  if (!fini && etape) tampon.ajouter({{"type", "etape"}, {"position", enTexte(atteinte)}});
  if (fini) tampon.ajouter({{"type", "point"}, {"position", enTexte(jusqua)}, {"dernierLotDecide", dernierLotDecide}});
  const std::size_t octets = tampon.taille();
  return {tampon.vider(), fini ? std::nullopt : std::optional(atteinte), octets};
}

}  // namespace ambrelune::serveur
