// The take-over of earlier data over the bridge: files, columns, the check and the lots. New row ids
// are drawn here, from the platform's secure random source.
#include <stdexcept>

#include "marketeur/pont_marketeur.h"
#include "marketeur/reprise/controle_de_la_reprise.h"
#include "marketeur/reprise/ecritures_de_la_reprise.h"
#include "marketeur/reprise/lectures_de_la_reprise.h"
#include "marketeur/reprise/normaliser.h"
#include "marketeur/reprise/valeurs_du_fichier.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/classeur/colonnes.h"
#include "socle/uuid.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Relies on attendu not returning, since the kind is dereferenced right after it; the other
// readers here count on the same.
SorteDeReprise sorteDe(const Json& arguments, std::size_t rang) {
  const auto sorte = sorteDeReprise(texte(arguments, rang));
  if (!sorte) attendu(rang, "une sorte de reprise");
  return *sorte;
}

// Null and text are kept apart, and a number or a boolean is refused rather than turned into text.
std::optional<std::string> texteOuNulDe(const Json& valeur, std::size_t rang) {
  if (valeur.is_null()) return std::nullopt;
  if (!valeur.is_string()) attendu(rang, "des textes ou null");
  return valeur.get<std::string>();
}

// Rebuilds the rows in the order received, empty ones included, so that a row keeps its position
// in the file. A null cell becomes an empty text, the same as an empty cell read by lireCsv.
LignesDuFichier fichierDe(const Json& arguments, std::size_t rang) {
  LignesDuFichier fichier;
  for (const Json& ligne : liste(arguments, rang)) {
    if (!ligne.is_array()) attendu(rang, "une liste de lignes");
    std::vector<std::string>& cellules = fichier.emplace_back();
    for (const Json& cellule : ligne) cellules.push_back(texteOuNulDe(cellule, rang).value_or(""));
  }
  return fichier;
}

// A null entry is kept as an empty optional; skipping it would shift the entries after it onto the
// wrong columns.
Correspondance correspondanceDe(const Json& arguments, std::size_t rang) {
  Correspondance correspondance;
  for (const Json& champ : liste(arguments, rang)) correspondance.push_back(texteOuNulDe(champ, rang));
  return correspondance;
}

// Duplicates collapse into one entry. The texts are taken as given, so the caller has to send them
// in the form the checks look up, for instance the output of normaliser for the names of clients.
std::unordered_set<std::string> ensembleDe(const Json& connu, const char* nom, std::size_t rang) {
  std::unordered_set<std::string> ensemble;
  for (const Json& t : champ(connu, nom)) {
    if (!t.is_string()) attendu(rang, "des listes de textes");
    ensemble.insert(t.get<std::string>());
  }
  return ensemble;
}

// Null means the price is unknown, which is not zero: controlerUnClient refuses a written price
// when a network price is missing, but only leaves a missing exit price out of the floor.
std::optional<std::int64_t> prixDe(const Json& prix, const char* produit, std::size_t rang) {
  const Json& valeur = socle::valeurDe(prix, produit);
  if (valeur.is_null()) return std::nullopt;
  const auto centimes = entierSur(valeur);
  if (!centimes) attendu(rang, "des prix en centimes ou null");
  return centimes;
}

// Null counts as no choice made and gives an empty map. Otherwise each value must be a text, an id
// or the word for creating the sheet; which of the two it is does not get checked here.
std::map<std::string, std::string, std::less<>> choixDe(const Json& correspondances, const char* nom, std::size_t rang) {
  std::map<std::string, std::string, std::less<>> choix;
  const Json& liste = socle::valeurDe(correspondances, nom);
  if (liste.is_null()) return choix;
  if (!liste.is_object()) attendu(rang, "{nom normalisé: id ou « creer »}");
  for (const auto& [cle, id] : liste.items()) {
    if (!id.is_string()) attendu(rang, "{nom normalisé: id ou « creer »}");
    choix.emplace(cle, id.get<std::string>());
  }
  return choix;
}

// Gathers what the checks compare a file with. The prefix, the lists of rows and the sets of keys
// must have the right type, while the prices, the depot and each map of choices may be null.
ConnuPourLaReprise connuDe(const Json& arguments, std::size_t rang) {
  const Json& c = argument(arguments, rang);
  if (!c.is_object()) attendu(rang, "ce que la reprise connaît");
  ConnuPourLaReprise connu;
  const Json& prefixe = champ(c, "prefixeBons");
  if (!prefixe.is_string()) attendu(rang, "le préfixe des bons de livraison en texte");
  connu.prefixeBons = prefixe.get<std::string>();
  // Pairs each JSON name with the member it fills, so the array check and the copy are written
  // once; a new list of rows needs its pair here.
  for (const auto& [nom, lignes] : {std::pair{"clients", &connu.clients}, std::pair{"stations", &connu.stations},
                                    std::pair{"destinations", &connu.destinations},
                                    std::pair{"transporteurs", &connu.transporteurs}, std::pair{"produits", &connu.produits},
                                    std::pair{"structures", &connu.structures}}) {
    if (!champ(c, nom).is_array()) attendu(rang, "des listes de lignes");
    *lignes = champ(c, nom);
  }
  connu.bonsExistants = ensembleDe(c, "bonsExistants", rang);
  connu.facturesExistantes = ensembleDe(c, "facturesExistantes", rang);
  connu.nomsDeClients = ensembleDe(c, "nomsDeClients", rang);
  connu.nomsDeTransporteurs = ensembleDe(c, "nomsDeTransporteurs", rang);
  const Json& reseau = socle::valeurDe(c, "prixDuReseau");
  // Without an object here both network prices stay unset, and client lines without an agreed
  // price can still be taken.
  if (reseau.is_object()) {
    connu.prixDuReseau.essence = prixDe(reseau, "essence", rang);
    connu.prixDuReseau.gasoil = prixDe(reseau, "gasoil", rang);
    const Json& sortie = socle::valeurDe(reseau, "sortie");
    if (sortie.is_object()) {
      connu.prixDuReseau.sortieEssence = prixDe(sortie, "essence", rang);
      connu.prixDuReseau.sortieGasoil = prixDe(sortie, "gasoil", rang);
    }
  }
  connu.depotId = texteOuNulDe(socle::valeurDe(c, "depotId"), rang);
  const Json& correspondances = socle::valeurDe(c, "correspondances");
  connu.correspondancesClients = choixDe(correspondances, "clients", rang);
  connu.correspondancesTransporteurs = choixDe(correspondances, "transporteurs", rang);
  return connu;
}

// Only the shape is checked: a line number, a reference and an object of columns. The contents of
// the columns are passed on as received.
std::vector<LignePrete> pretesDe(const Json& arguments, std::size_t rang) {
  std::vector<LignePrete> pretes;
  for (const Json& p : liste(arguments, rang)) {
    const Json& reference = champ(p, "reference");
    if (!reference.is_string() || !champ(p, "donnees").is_object()) attendu(rang, "des lignes prêtes");
    pretes.push_back({entierDans(p, "ligne"), reference.get<std::string>(), champ(p, "donnees")});
  }
  return pretes;
}

// abonneId and maintenant are required texts, while repriseId and fichesCreees may be null. The
// time comes from the caller, so the import does not read a clock here.
ContexteDeLImport contexteDeLImportDe(const Json& arguments, std::size_t rang) {
  const Json& c = argument(arguments, rang);
  if (!c.is_object() || !champ(c, "abonneId").is_string() || !champ(c, "maintenant").is_string()) {
    attendu(rang, "{abonneId, maintenant, repriseId?, fichesCreees?}");
  }
  // The id source is handed over as a function, so the import can draw ids as it needs them. The
  // fields are filled by position and have to follow the order of ContexteDeLImport.
  ContexteDeLImport contexte{champ(c, "abonneId").get<std::string>(), champ(c, "maintenant").get<std::string>(),
                             socle::nouvelUuid, texteOuNulDe(socle::valeurDe(c, "repriseId"), rang), {}};
  // Ids of sheets made by an earlier call come back in here as {key: id}, the shape in which the
  // fichesACreerDeLaReprise export returns them.
  const Json& creees = socle::valeurDe(c, "fichesCreees");
  if (!creees.is_null()) {
    if (!creees.is_object()) attendu(rang, "{fichesCreees: {clé: id}}");
    for (const auto& [cle, id] : creees.items()) {
      if (!id.is_string()) attendu(rang, "{fichesCreees: {clé: id}}");
      contexte.fichesCreees.emplace(cle, id.get<std::string>());
    }
  }
  return contexte;
}

Json ecrituresEnJson(const std::vector<socle::Ecriture>& ecritures) {
  Json liste = Json::array();
  for (const socle::Ecriture& e : ecritures) liste.push_back(socle::enJson(e));
  return liste;
}

Json champEnJson(const ChampDeReprise& c) {
  Json noms = Json::array();
  for (const std::string_view nom : c.noms) noms.push_back(nom);
  return {{"id", c.id}, {"libelle", c.libelle}, {"obligatoire", c.obligatoire}, {"noms", std::move(noms)}};
}

// A template, so that lists of kinds of different types or lengths can share it.
template <class Sortes>
Json clesDe(const Sortes& sortes) {
  Json cles = Json::array();
  for (const SorteDeReprise s : sortes) cles.push_back(cleDe(s));
  return cles;
}

// Calls f once per kind of SORTES_DE_REPRISE and files the result under the kind's key, so a table
// exported this way covers each kind in that list.
template <class F>
Json parSorte(F f) {
  Json parSorte = Json::object();
  for (const SorteDeReprise s : SORTES_DE_REPRISE) parSorte[std::string(cleDe(s))] = f(s);
  return parSorte;
}

std::optional<std::string> champOuNul(const Json& arguments, std::size_t rang) {
  return texteOuNulDe(argument(arguments, rang), rang);
}

}  // namespace

// Each entry ties an exported name to a function of the JSON argument list; the rank given to the
// readers is the argument's position, counted from zero, and comes back in the error when that
// argument is wrong. Constants are exported the same way, as functions that ignore their
// arguments.
Groupe exportsDeLaReprise() {
  return {
      {"SORTES_DE_REPRISE", [](const Json&) -> Json { return clesDe(SORTES_DE_REPRISE); }},
      {"SORTES_IMPORTABLES", [](const Json&) -> Json { return clesDe(SORTES_IMPORTABLES); }},
      {"LIBELLE_SORTE_DE_REPRISE", [](const Json&) -> Json { return parSorte(libelleSorteDeReprise); }},
      {"TABLE_DE_REPRISE", [](const Json&) -> Json { return parSorte(tableDeReprise); }},
      {"CHAMPS_DE_REPRISE",
       [](const Json&) -> Json {
         return parSorte([](SorteDeReprise s) {
           Json champs = Json::array();
           for (const ChampDeReprise& c : champsDeReprise(s)) champs.push_back(champEnJson(c));
           return champs;
         });
       }},
      {"ORDRE_CONSEILLE_DE_LA_REPRISE", [](const Json&) -> Json { return ORDRE_CONSEILLE_DE_LA_REPRISE; }},
      {"NE_PAS_REPRENDRE", [](const Json&) -> Json { return NE_PAS_REPRENDRE; }},
      {"CREER_LA_FICHE", [](const Json&) -> Json { return CREER_LA_FICHE; }},
      {"REGIME_DES_BONS_REPRIS", [](const Json&) -> Json { return REGIME_DES_BONS_REPRIS; }},
      {"LIBELLE_ETAT_DE_COLONNE",
       [](const Json&) -> Json {
         Json libelles = Json::object();
         // This list is written by hand: a state added to EtatDeColonne needs an entry here and a
         // branch in phraseDesColonnes below.
         for (const EtatDeColonne e : {EtatDeColonne::reconnue, EtatDeColonne::choisie, EtatDeColonne::laissee}) {
           libelles[std::string(cleDe(e))] = libelleEtatDeColonne(e);
         }
         return libelles;
       }},
      {"normaliser", [](const Json& a) -> Json { return normaliser(texte(a, 0)); }},
      {"lettreDeColonne", [](const Json& a) -> Json { return socle::colonneDuClasseur(entier(a, 0)); }},
      {"lireCsv", [](const Json& a) -> Json { return lireCsv(texte(a, 0)); }},
      {"reconnaitreLesColonnes",
       [](const Json& a) -> Json {
         Json champs = Json::array();
         // An unrecognised title gives null instead of being left out, so the answer keeps its
         // positions and can be sent back as a correspondence.
         for (const auto& champ : reconnaitreLesColonnes(sorteDe(a, 0), textes(a, 1))) champs.push_back(ouNul(champ));
         return champs;
       }},
      {"etatDeLaColonne",
       [](const Json& a) -> Json { return cleDe(etatDeLaColonne(champOuNul(a, 0), champOuNul(a, 1))); }},
      {"phraseDesColonnes",
       [](const Json& a) -> Json {
         std::vector<EtatDeColonne> etats;
         for (const std::string& cle : textes(a, 0)) {
           // These words have to stay equal to the keys cleDe gives for the states, since
           // etatDeLaColonne sends those keys out.
           if (cle == "reconnue") etats.push_back(EtatDeColonne::reconnue);
           else if (cle == "choisie") etats.push_back(EtatDeColonne::choisie);
           else if (cle == "laissee") etats.push_back(EtatDeColonne::laissee);
           else attendu(0, "des états de colonne");
         }
         return phraseDesColonnes(etats);
       }},
      {"champsManquants",
       [](const Json& a) -> Json {
         Json champs = Json::array();
         for (const ChampDeReprise& c : champsManquants(sorteDe(a, 0), correspondanceDe(a, 1))) {
           champs.push_back(champEnJson(c));
         }
         return champs;
       }},
      {"dateDuFichier", [](const Json& a) -> Json { return ouNul(dateDuFichier(texte(a, 0))); }},
      {"entierDuFichier", [](const Json& a) -> Json { return ouNul(entierDuFichier(texte(a, 0))); }},
      {"nomsAFaireCorrespondre",
       [](const Json& a) -> Json {
         return enJson(nomsAFaireCorrespondre(fichierDe(a, 0), correspondanceDe(a, 1), connuDe(a, 2)));
       }},
      {"controlerLaReprise",
       [](const Json& a) -> Json {
         // C++ leaves open the order in which these arguments are read, so with several wrong ones
         // the rank reported may be that of any of them.
         return enJson(controlerLaReprise(sorteDe(a, 0), fichierDe(a, 1), correspondanceDe(a, 2), connuDe(a, 3)));
       }},
      {"libelleDeLImport", [](const Json& a) -> Json { return libelleDeLImport(sorteDe(a, 0), entier(a, 1)); }},
      {"phraseDejaDansAmbrelune", [](const Json& a) -> Json { return phraseDejaDansAmbrelune(entier(a, 0)); }},
      {"fichesACreerDeLaReprise",
       [](const Json& a) -> Json {
         // A named, modifiable context, because its fichesCreees are read again after the call:
         // the answer hands back both the writes and the ids of the sheets, which
         // ecrituresDeLaReprise can then be given.
         ContexteDeLImport contexte = contexteDeLImportDe(a, 1);
         const auto ecritures = fichesACreerDeLaReprise(pretesDe(a, 0), contexte);
         return {{"ecritures", ecrituresEnJson(ecritures)}, {"fichesCreees", contexte.fichesCreees}};
       }},
      {"ecrituresDeLaReprise",
       [](const Json& a) -> Json {
         // The context is rebuilt from the arguments, not shared with the call above, so the ids
         // of sheets created before have to be passed in fichesCreees.
         return ecrituresEnJson(ecrituresDeLaReprise(sorteDe(a, 0), pretesDe(a, 1), contexteDeLImportDe(a, 2)));
       }},
      {"clesDejaDansAmbrelune", [](const Json& a) -> Json { return clesDejaDansAmbrelune(liste(a, 0), liste(a, 1)); }},
      {"reprisesDeBons", [](const Json& a) -> Json { return reprisesDeBons(liste(a, 0)); }},
      {"ecrituresDAnnulationDeLaReprise",
       [](const Json& a) -> Json { return ecrituresEnJson(ecrituresDAnnulationDeLaReprise(textes(a, 0))); }},
  };
}

}  // namespace ambrelune::pont
