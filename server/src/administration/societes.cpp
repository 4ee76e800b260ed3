/*
 * Turns a company request into a database file that is ready to open. creerSociete refuses a
 * faulty request with a sentence, hashes the password, has ecrireLaSociete fill a temporary file
 * in one transaction, then renames the file and registers the code. The order matters:
 * registration comes last, so a code is entered only once its file is complete and in place. The
 * ids drawn along the way return in SocieteCreee, and the direction profile's id also serves to
 * create the administrator.
 */
#include "administration/societes.h"

#include <filesystem>

#include "comptes/comptes.h"
#include "hasard.h"
#include "pont/appel.h"
#include "socle/formats.h"
#include "socle/unicode.h"
#include "socle/profils.h"
#include "stockage/lignes.h"
#include "stockage/schema.h"

namespace ambrelune::serveur {

namespace {

constexpr int VERROU_MINUTES_A_LA_CREATION = 10;
// Used for both the marketer's and the haulier's settings, so a change here moves both.
constexpr int RETOUR_EN_RETARD_JOURS = 7;
constexpr int EXEMPLAIRES_DE_LA_LIASSE = 7;

// A text made only of spaces counts as blank, so such a name is refused like an empty one.
bool blanc(std::string_view texte) { return socle::unicode::rogner(texte).empty(); }

// Answers the first fault only, in the order tested. ecrireLaSociete relies on it having passed,
// since it reads the parsed telephone without testing it again.
std::optional<std::string> defautDeLaSociete(const NouvelleSociete& s) {
  if (!codeDeSocieteValide(s.code)) {
    return "Le code de la société s'écrit en lettres, en chiffres et en tirets, comme sur la fiche de mise en "
           "service.";
  }
  if (blanc(s.nom)) return "Donnez le nom de la société.";
  // The station module does not count here: a company with that one alone is refused.
  if (!s.marketeur && !s.transport) return "Choisissez au moins un module : marketeur, transport.";
  if (auto defaut = defautDuNouveauCompte(s.administrateur, s.telephone, s.motDePasse)) return defaut->message;
  return std::nullopt;
}

// SQLite keeps its journals in files beside the database. One left from an earlier database could
// be taken for the new one's, so all go together. A file that does not exist is not an error for
// std::filesystem::remove.
void supprimerLeFichier(const std::filesystem::path& fichier) {
  for (const char* suffixe : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::remove(fichier.string() + suffixe);
  }
}

// Expects a prepared file, a request already checked and a transaction opened by the caller, who
// also commits it. Each row takes the same `instant`.
SocieteCreee ecrireLaSociete(Connexion& c, const NouvelleSociete& s, const std::string& empreinte,
                             const std::string& instant) {
  SocieteCreee creee{nouvelUuid(), {}, {}};
  // A reference into `creee`, valid as long as that object stays in place, which it does until the
  // return.
  const std::string& abonneId = creee.abonneId;
  creerLigne(c, "abonnes",
             {{"id", abonneId},
              {"nom", s.nom},
              {"nom_court", nullptr},
              {"sous_domaine", s.code},
              {"ville", s.ville.empty() ? Json() : Json(s.ville)},
              {"module_marketeur", s.marketeur ? 1 : 0},
              {"module_transport", s.transport ? 1 : 0},
              {"module_station", s.station ? 1 : 0},
              {"actif", 1}},
             instant);
  // The settings rows take the company's id as their own, here and for the modules below, which
  // ties each table to one row per company.
  creerLigne(c, "reglages_abonne",
             {{"id", abonneId}, {"abonne_id", abonneId}, {"verrou_minutes", VERROU_MINUTES_A_LA_CREATION}}, instant);

  std::string roleDirection;
  // The profiles depend on the marketer and transport modules only. The loop must meet the
  // "direction" key: the administrator's creation looks it up with at(), which throws if it is
  // absent.
  for (const auto& profil : socle::profilsFournis({s.marketeur, s.transport})) {
    const std::string id = nouvelUuid();
    creee.profils.emplace(std::string(profil.fourni), id);
    if (profil.fourni == "direction") roleDirection = profil.nom;
    creerLigne(c, "profils",
               {{"id", id},
                {"abonne_id", abonneId},
                {"nom", profil.nom},
                {"fourni", profil.fourni},
                {"zones", pont::enTexte(socle::zonesEnJson(profil.droits))},
                {"gestes", pont::enTexte(socle::gestesEnJson(profil.droits))}},
               instant);
  }

  // Both modules receive the same prefix, for delivery notes on one side and invoices on the
  // other.
  const std::string prefixe = prefixeDuCode(s.code);
  if (s.marketeur) {
    creerLigne(c, "reglages_marketeur",
               {{"id", abonneId},
                {"abonne_id", abonneId},
                {"prefixe_bons", prefixe},
                {"entete_nom", s.nom},
                {"retour_en_retard_jours", RETOUR_EN_RETARD_JOURS},
                {"seuil_bas_essence_litres", 0},
                {"seuil_bas_gasoil_litres", 0},
                {"rappel_echeance_jours", 7},
                {"seuil_ecart_sgp_litres", 0},
                {"decalage_horizontal", 0},
                {"decalage_vertical", 0},
                {"exemplaires_liasse", EXEMPLAIRES_DE_LA_LIASSE},
                {"liasse_avec_libelles", 0}},
               instant);
  }
  if (s.transport) {
    creerLigne(c, "reglages_transport",
               {{"id", abonneId},
                {"abonne_id", abonneId},
                {"prefixe_factures", prefixe},
                {"cle_tva", 0},
                {"forfait_par", "destination"},
                {"frais_au", "forfait"},
                {"prix_litre_bons_carburant", 0},
                {"alerte_papier_jours", 30},
                {"alerte_vidange_km", 1000},
                {"retour_en_retard_jours", RETOUR_EN_RETARD_JOURS}},
               instant);
  }
  // With both modules, the company appears in its own lists, as a haulier for its marketer side
  // and as a client marketer for its transport side; `propre` at 1 tells these rows from outside
  // parties.
  if (s.marketeur && s.transport) {
    creerLigne(c, "transporteurs",
               {{"id", nouvelUuid()},
                {"abonne_id", abonneId},
                {"nom", s.nom},
                {"cle_tva", 0},
                {"mode_paiement", "cheque"},
                {"propre", 1},
                {"actif", 1},
                {"cree_le", instant}},
               instant);
    creerLigne(c, "marketeurs_clients",
               {{"id", nouvelUuid()},
                {"abonne_id", abonneId},
                {"nom", s.nom},
                {"mode_paiement", "cheque"},
                {"propre", 1},
                {"actif", 1},
                {"cree_le", instant}},
               instant);
  }

  // Comes after the profiles because the account needs the direction profile's id and name. The
  // password arrives already hashed; the clear text never enters this function's rows.
  creee.administrateurId = creerCompte(c, abonneId,
                                       {s.administrateur, *socle::telephoneDepuisTexte(s.telephone), creee.profils.at("direction"), roleDirection,
                                        true, s.motDePasseProvisoire, empreinte},
                                       instant);
  return creee;
}

}  // namespace

// Keeps lower-case letters, raised to capitals, and digits, and skips everything else: "petro-gn"
// gives "PET" and "a-7b" gives "A7B". A code with fewer usable characters gives a shorter prefix.
std::string prefixeDuCode(std::string_view code) {
  std::string prefixe;
  for (char c : code) {
    if (prefixe.size() == 3) break;
    if (c >= 'a' && c <= 'z') prefixe += static_cast<char>(c - 'a' + 'A');
    if (c >= '0' && c <= '9') prefixe += c;
  }
  return prefixe;
}

// Only sets flags, never clears them, so repeated words do no harm. On an unknown word, the
// modules read before it stay set: the caller should drop the company when a sentence comes back.
std::optional<std::string> lireLesModules(const std::vector<std::string>& mots, NouvelleSociete& societe) {
  for (const std::string& mot : mots) {
    if (mot == "marketeur") {
      societe.marketeur = true;
    } else if (mot == "transport") {
      societe.transport = true;
    } else if (mot == "station") {
      societe.station = true;
    } else {
      return "Module inconnu : « " + mot + " » ; les modules sont marketeur, transport et station.";
    }
  }
  return std::nullopt;
}

std::variant<SocieteCreee, std::string> creerSociete(Annuaire& annuaire, MotsDePasse& motsDePasse,
                                                     const NouvelleSociete& societe, Instant maintenant) {
  if (auto defaut = defautDeLaSociete(societe)) return *defaut;
  // Tested before the password is hashed, so that a code already taken is answered without that
  // slow work.
  if (annuaire.inscrite(societe.code)) return "Une société porte déjà le code « " + societe.code + " ».";
  // Computed before the file is opened, so no write transaction is held during the hashing.
  const std::string empreinte = motsDePasse.empreinte(societe.motDePasse);
  const std::string instant = enTexteIso(maintenant);

  const std::filesystem::path fichier = annuaire.fichierDe(societe.code);
  const std::filesystem::path enCreation = fichier.string() + ".creation";
  // Clears what an interrupted creation of the same code may have left, so that the new file
  // starts empty.
  supprimerLeFichier(enCreation);
  SocieteCreee creee;
  {
    // The inner block closes the connection before the rename, which moves the main file only:
    // SQLite must have finished with its side files by then.
    Connexion c(enCreation, Connexion::Mode::creation);
    reglerLeJournal(c);
    preparerFichierSociete(c);
    Transaction transaction(c, "BEGIN IMMEDIATE");
    creee = ecrireLaSociete(c, societe, empreinte, instant);
    transaction.valider();
  }
  // The code is not registered, so a file already under this name belongs to no known company, for
  // instance after a stop between the rename and the registration. Its side files must go too, or
  // they would sit beside the new database.
  supprimerLeFichier(fichier);
  std::filesystem::rename(enCreation, fichier);
  // From here on the code is taken, and a second creation with it is refused.
  annuaire.inscrire(societe.code, instant);
  return creee;
}

}  // namespace ambrelune::serveur
