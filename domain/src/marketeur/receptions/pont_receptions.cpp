// Supply files, ship arrivals and sommiers over the bridge: tonnes, SONAP's amounts, the steps and papers
// of a file, a sommier's balance and state, the depot operator's position and the sommier list's gestures.
#include <cmath>
#include <stdexcept>

#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/receptions/arrivee.h"
#include "marketeur/receptions/comparaison_sgp.h"
#include "marketeur/receptions/corrections_sommier.h"
#include "marketeur/receptions/ecran_des_sommiers.h"
#include "marketeur/receptions/dossiers_en_attente.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/etat_sommier.h"
#include "marketeur/receptions/gestes_sommiers.h"
#include "marketeur/receptions/montants_sonap.h"
#include "marketeur/receptions/pieces_dossier.h"
#include "marketeur/receptions/seuil_de_sommier.h"
#include "marketeur/receptions/situation_sgp.h"
#include "marketeur/receptions/solde_sommier.h"
#include "marketeur/receptions/sommiers_au_telephone.h"
#include "marketeur/receptions/sommiers.h"
#include "marketeur/receptions/sommiers_vus.h"
#include "marketeur/receptions/tonnes.h"
#include "marketeur/receptions/vue_des_sommiers.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "referentiels/produits.h"
#include "socle/lire_ligne.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Throws on a number or null instead of converting it, so the lookups by sommier id below receive
// real text.
std::string idDe(const Json& valeur) {
  if (!valeur.is_string()) throw std::invalid_argument("un id de sommier est un texte");
  return valeur.get<std::string>();
}

// Picks the way withdrawals are counted. Nothing at that rank means `reserve_et_enleve`, the same
// as naming it; a text other than the two keys throws. Ranks start at 0 but the message counts
// from 1: rank 3 is reported as "argument 4".
Retrait retraitDe(const Json& arguments, std::size_t rang) {
  const auto retrait = texteOuNul(arguments, rang);
  if (!retrait || *retrait == "reserve_et_enleve") return Retrait::reserveEtEnleve;
  if (*retrait == "enleve") return Retrait::enleve;
  throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : « reserve_et_enleve » ou « enleve » attendu");
}

// Keeps the two quantities apart, where `litresPris` asks the same object for the single figure of
// `pris()`.
Json enJson(const ReserveEtEnleve& r) { return {{"reserve", r.reserve}, {"enleve", r.enleve}}; }

// Read tonnes for the page: NaN, which JSON lacks, crosses as the text "NaN".
Json tonnesLues(const std::optional<double>& tonnes) {
  // An empty reading becomes null, so the page can tell three cases apart: null, the text "NaN"
  // and a number.
  if (!tonnes) return nullptr;
  // Must come before the plain return: a NaN stored as a number is written out as null, which
  // would merge with the empty reading above.
  if (std::isnan(*tonnes)) return "NaN";
  return *tonnes;
}

// Builds a key-to-label object from the `ETATS_DOSSIER` list, so a state added to that list
// reaches the page without a change here.
Json libellesEtatDossier() {
  Json libelles = Json::object();
  for (const EtatDossier etat : ETATS_DOSSIER) libelles[std::string(cleDe(etat))] = libelleEtatDossier(etat);
  return libelles;
}

// Turns one file into the array of its step keys, in the order `etapesDuDossier` gives them. It is
// a named function so that `parLigne` can apply it directly to a batch of files.
Json etapesEnJson(const Json& dossier) {
  Json etapes = Json::array();
  for (const EtatEtape etat : etapesDuDossier(dossier)) etapes.push_back(cleDe(etat));
  return etapes;
}

// Reads a field of an element as a list of texts. The first item that is not text throws with the
// field's name; an empty list gives an empty vector, not an error.
std::vector<std::string> textesDans(const Json& element, const char* nom) {
  std::vector<std::string> valeurs;
  for (const Json& valeur : champ(element, nom)) {
    if (!valeur.is_string()) throw std::invalid_argument(std::string("« ") + nom + " » : une liste de textes attendue");
    valeurs.push_back(valeur.get<std::string>());
  }
  return valeurs;
}

// Null tells the page that the rule has no objection; a refusal crosses as an object.
Json refusOuNul(const std::optional<socle::Refus>& refus) { return refus ? socle::enJson(*refus) : Json(nullptr); }

// Reads the closing the user asks for. Both texts go through the optional reader, so a missing day
// or reason is left for `verifierFermetureDuSommier` to judge.
FermetureDemandee fermetureDemandee(const Json& demandee) {
  return {texteOuRienDans(demandee, "ferme_le"), texteOuRienDans(demandee, "ferme_motif")};
}

// Converts the lines typed for a position of the depot operator. The id and the code may be
// missing, while both balances are read as integers.
std::vector<LigneSaisie> lignesSaisies(const Json& arguments, std::size_t rang) {
  std::vector<LigneSaisie> lignes;
  for (const Json& l : liste(arguments, rang)) {
    // The fields are filled by position: id, code, local balance, SGP balance. Both balances come
    // from `entierDans`, so swapping them here would exchange the two readings with no type error
    // to reveal it.
    lignes.push_back({texteOuRienDans(l, "sommierId"), texteOuRienDans(l, "codeSommier"), entierDans(l, "soldeLocal"),
                      entierDans(l, "soldeSgp")});
  }
  return lignes;
}

Json enJson(const ComparaisonLigne& c) { return {{"ecart", c.ecart}, {"etat", cleDe(c.etat)}}; }

Json libellesEtatLigne() {
  Json libelles = Json::object();
  // The states are listed by hand: one added to the enum must be added here too, or the page
  // receives its key from `comparerLigne` without a label.
  for (const EtatLigneSituation etat : {EtatLigneSituation::d_accord, EtatLigneSituation::ecart}) {
    libelles[std::string(cleDe(etat))] = libelleEtatLigne(etat);
  }
  return libelles;
}

// Reverses `cleDe` by comparing the text with the key of each listed state. The keys returned by
// `etatDuSommier` can therefore be sent back to `pastilleDuSommier`, provided the state is in this
// list.
EtatSommier etatSommierDe(const Json& arguments, std::size_t rang) {
  const std::string cle = texte(arguments, rang);
  for (const EtatSommier etat : {EtatSommier::ferme, EtatSommier::epuise, EtatSommier::ecart, EtatSommier::bas,
                                 EtatSommier::pas_utilise, EtatSommier::ancien, EtatSommier::ouvert}) {
    if (cleDe(etat) == cle) return etat;
  }
  // Has to leave by an exception: there is no state to return for an unknown key, and running off
  // the end of the function would be undefined behaviour.
  attendu(rang, "un état de sommier");
}

}  // namespace

// Builds the table of exported names and their functions. Each function takes the page's arguments
// as one JSON array, reads them by rank, calls the rule and turns the result back into JSON;
// constants ignore the array. Exports going through `parLigne` answer for a batch of rows, and
// what the rows share (threshold, day, index of movements) is read once before it. Names and
// argument ranks are the contract with the page, so changing either one means changing its
// callers.
Groupe exportsDesReceptions() {
  return {
      // Sommiers.
      {"litresPris",
       [](const Json& a) -> Json {
         // The delivery notes are indexed once for the whole batch of ids. The empty array stands
         // in the place of the corrections, which this figure leaves out.
         const MouvementsDesSommiers mouvements(liste(a, 1), Json::array());
         return parLigne(a, 0, [&](const Json& id) { return mouvements.retraits(idDe(id)).pris(); });
       }},
      {"litresCorriges",
       [](const Json& a) -> Json {
         // The reverse of `litresPris`: the list received holds the corrections, and the notes are
         // left empty.
         const MouvementsDesSommiers mouvements(Json::array(), liste(a, 1));
         return parLigne(a, 0, [&](const Json& id) { return mouvements.corriges(idDe(id)); });
       }},
      {"reserveEtEnleve",
       [](const Json& a) -> Json {
         const MouvementsDesSommiers mouvements(liste(a, 1), Json::array());
         return parLigne(a, 0, [&](const Json& id) { return enJson(mouvements.retraits(idDe(id))); });
       }},
      {"soldeSommier",
       [](const Json& a) -> Json {
         // The corrections may be left out, in which case the balance rests on the notes alone.
         const MouvementsDesSommiers mouvements(liste(a, 1), listeOuVide(a, 2));
         // Read once for the batch. When the page leaves it out, `retraitDe` falls back to
         // `reserve_et_enleve`, whereas `soldeALaDate` below imposes `enleve`.
         const Retrait retrait = retraitDe(a, 3);
         // Here the rows are whole sommiers, not bare ids as in `litresPris`, since `solde` works
         // from the sommier itself.
         return parLigne(a, 0, [&](const Json& sommier) { return mouvements.solde(sommier, retrait); });
       }},

      // The low threshold, the gap with the depot operator and what a supply file awaits.
      {"etatDuSeuilDeSommier",
       [](const Json& a) -> Json {
         const EtatDuSeuil etat = etatDuSeuilDeSommier(liste(a, 0), texte(a, 1), entier(a, 2));
         return {{"total", etat.total}, {"aucun", etat.aucun}, {"bas", etat.bas}};
       }},
      {"pireEcartAvecLaSgp",
       [](const Json& a) -> Json {
         const auto pire = pireEcartAvecLaSgp(liste(a, 0));
         // With no gap to report, the whole answer is null rather than an object holding a zero
         // gap.
         if (!pire) return nullptr;
         // The id and the code may each be null in the answer, so the page cannot count on having
         // both to name the sommier.
         return {{"sommierId", ouNul(pire->sommierId)}, {"code", ouNul(pire->code)}, {"ecart", pire->ecart}};
       }},
      {"ecartAvecLaSgp",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& s) {
           // The local balance comes first, then the SGP's, the same order as in `comparerLigne`.
           return ecartAvecLaSgp(entierDans(s, "soldeLocal"), entierDans(s, "soldeSgp"));
         });
       }},
      {"ecartDepasseLeSeuil",
       [](const Json& a) -> Json {
         const std::int64_t seuil = entier(a, 1);
         return parLigne(a, 0, [&](const Json& ecart) {
           const auto litres = entierSur(ecart);
           // Tests whether an integer was read, not its value: a gap of 0 goes on to the
           // comparison, while a null or a text throws.
           if (!litres) throw std::invalid_argument("un écart est un entier");
           return ecartDepasseLeSeuil(*litres, seuil);
         });
       }},
      {"attenteDuDossier",
       [](const Json& a) -> Json {
         const auto attente = attenteDuDossier(argument(a, 0));
         // Null means that the file awaits nothing; otherwise the page gets the key of what it
         // awaits.
         return attente ? Json(cleDe(*attente)) : Json(nullptr);
       }},

      // Supply files, ship arrivals and sommiers.
      {"DECIMALES_TONNES", [](const Json&) -> Json { return DECIMALES_TONNES; }},
      {"ETAPES_DOSSIER", [](const Json&) -> Json { return listeDe(ETAPES_DOSSIER); }},
      {"ETAPES_COURTES", [](const Json&) -> Json { return listeDe(ETAPES_COURTES); }},
      {"NOMBRE_ETAPES_DOSSIER", [](const Json&) -> Json { return NOMBRE_ETAPES_DOSSIER; }},
      {"JOURS_FACTURE_SONAP", [](const Json&) -> Json { return JOURS_FACTURE_SONAP; }},
      {"JOURS_SOMMIER_ANCIEN", [](const Json&) -> Json { return JOURS_SOMMIER_ANCIEN; }},
      {"LIBELLE_ETAT_DOSSIER", [](const Json&) -> Json { return libellesEtatDossier(); }},
      {"tonnesValides", [](const Json& a) -> Json { return tonnesValides(nombreDecimalOuNul(a, 0)); }},
      {"lireTonnes", [](const Json& a) -> Json { return tonnesLues(lireTonnes(texte(a, 0))); }},
      {"formaterTonnes", [](const Json& a) -> Json { return formaterTonnes(nombreDecimal(a, 0)); }},
      {"litresDesTonnes",
       [](const Json& a) -> Json { return referentiels::litresDepuisTonnes(nombreDecimal(a, 0), entier(a, 1)); }},
      {"tonnesDesLitres", [](const Json& a) -> Json { return tonnesDesLitres(entier(a, 0), entier(a, 1)); }},
      {"montantProforma",
       [](const Json& a) -> Json { return montantProforma(nombreDecimal(a, 0), entier(a, 1), entier(a, 2)); }},
      {"montantFactureSonap", [](const Json& a) -> Json { return montantFactureSonap(entier(a, 0), entier(a, 1)); }},
      {"echeanceFactureSonap", [](const Json& a) -> Json { return ouNul(echeanceFactureSonap(texte(a, 0))); }},
      {"ecartAvecLeCalcul", [](const Json& a) -> Json { return ecartAvecLeCalcul(entier(a, 0), entier(a, 1)); }},
      {"phraseEcartAvecLeValide",
       [](const Json& a) -> Json { return phraseEcartAvecLeValide(entier(a, 0), entier(a, 1)); }},
      {"pieceDuDossier",
       [](const Json& a) -> Json {
         // The rule answers with a pointer, null when no paper fits. The paper is then copied into
         // the reply, so the page's answer does not depend on the list received.
         const Json* piece = pieceDuDossier(argument(a, 0), liste(a, 1));
         return piece ? *piece : Json(nullptr);
       }},
      {"garantieADeposer", [](const Json& a) -> Json { return garantieADeposer(liste(a, 0)); }},
      {"etapesDuDossier", [](const Json& a) -> Json { return parLigne(a, 0, etapesEnJson); }},
      {"etapesFranchies", [](const Json& a) -> Json { return parLigne(a, 0, etapesFranchies); }},
      {"dossierIncomplet", [](const Json& a) -> Json { return parLigne(a, 0, dossierIncomplet); }},
      {"sommierFerme",
       [](const Json& a) -> Json {
         // The closing day and the balance both go to the rule, so each row must carry a `solde`
         // already worked out; it is not computed here from the notes.
         return parLigne(a, 0, [](const Json& s) { return sommierFerme(texteDe(s, "ferme_le"), entierDans(s, "solde")); });
       }},
      {"dossierClos", [](const Json& a) -> Json { return dossierClos(liste(a, 0)); }},
      {"etatDuDossier",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& e) { return cleDe(etatDuDossier(e)); }); }},
      {"nomDuDossier",
       [](const Json& a) -> Json {
         // A row is not a bare file but a wrapper: the file under `dossier`, plus the product and
         // the list of ship names used to build its name.
         return parLigne(a, 0, [](const Json& d) {
           return nomDuDossier(champ(d, "dossier"), texteDe(d, "produit"), textesDans(d, "bateaux"));
         });
       }},
      {"sommierAncien",
       [](const Json& a) -> Json {
         // Today's day comes from the page, not from a clock, so the rows of a batch are all
         // judged against the same day.
         const std::string aujourdhui = texte(a, 1);
         return parLigne(a, 0, [&](const Json& ouvertLe) {
           // Checked before the conversion below, which would otherwise throw the JSON library's
           // own type error instead of this message.
           if (!ouvertLe.is_string()) throw std::invalid_argument("un jour d'ouverture est un texte");
           return sommierAncien(ouvertLe.get<std::string>(), aujourdhui);
         });
       }},
      {"leDate", [](const Json& a) -> Json { return ouNul(leDate(texteOuNul(a, 0))); }},
      {"codeSommierValide", [](const Json& a) -> Json { return codeSommierValide(texte(a, 0)); }},
      {"chiffresDuCode", [](const Json& a) -> Json { return chiffresDuCode(texte(a, 0)); }},
      {"litresRecus", [](const Json& a) -> Json { return litresRecus(liste(a, 0)); }},
      {"controlerArrivee",
       [](const Json& a) -> Json {
         // A missing text becomes an empty one, so that an incomplete form gets a refusal the page
         // can show from the rule instead of an exception from the bridge.
         const auto refus = controlerArrivee(texteOuNul(a, 0).value_or(""), texteOuNul(a, 1).value_or(""),
                                             liste(a, 2), textes(a, 3));
         return refus ? enJson(*refus) : Json(nullptr);
       }},
      {"depotDeLArrivee", [](const Json& a) -> Json { return socle::enJson(depotDeLArrivee(texte(a, 0), liste(a, 1))); }},
      {"sommiersDeLArrivee", [](const Json& a) -> Json { return sommiersDeLArrivee(texte(a, 0), liste(a, 1)); }},
      {"verifierFermetureDuSommier",
       [](const Json& a) -> Json {
         // Argument 0 is the sommier as it stands and argument 1 the closing asked for. The two
         // closing days are passed separately, so the rule can compare the present state with the
         // request.
         const Json& sommier = argument(a, 0);
         const auto fermeLe = texteOuRienDans(sommier, "ferme_le");
         return refusOuNul(verifierFermetureDuSommier(texteDe(sommier, "ouvert_le"), fermeLe,
                                                      fermetureDemandee(argument(a, 1)), entier(a, 2), texte(a, 3)));
       }},
      {"estDeLaDirection", [](const Json& a) -> Json { return estDeLaDirection(texte(a, 0), argument(a, 1)); }},

      // The depot operator's position and the sommier list.
      {"LIBELLE_ETAT_LIGNE", [](const Json&) -> Json { return libellesEtatLigne(); }},
      {"SEUIL_ECART_SGP_PAR_DEFAUT", [](const Json&) -> Json { return SEUIL_ECART_SGP_PAR_DEFAUT; }},
      {"soldeALaDate",
       [](const Json& a) -> Json {
         // The page sends notes, day, then corrections, but the constructor takes notes,
         // corrections, then day: ranks 2 and 3 are crossed on purpose. The corrections may be
         // left out.
         const MouvementsDesSommiers mouvements(liste(a, 1), listeOuVide(a, 3), texte(a, 2));
         // The mode is fixed to `enleve` and cannot be chosen by the page, unlike in
         // `soldeSommier`.
         return parLigne(a, 0, [&](const Json& sommier) { return mouvements.solde(sommier, Retrait::enleve); });
       }},
      {"estOuvertALaDate",
       [](const Json& a) -> Json {
         const std::string jour = texte(a, 1);
         // A row wraps the sommier with a balance that is taken as given. The caller has to supply
         // the one that matches the same day, for example from `soldeALaDate`.
         return parLigne(a, 0, [&](const Json& s) { return estOuvertALaDate(champ(s, "sommier"), entierDans(s, "solde"), jour); });
       }},
      {"comparerLigne",
       [](const Json& a) -> Json {
         const std::int64_t seuil = entier(a, 1);
         return parLigne(a, 0, [&](const Json& l) {
           // The answer holds the gap and a state key, the latter being an entry of
           // `LIBELLE_ETAT_LIGNE`.
           return enJson(comparerLigne(entierDans(l, "soldeLocal"), entierDans(l, "soldeSgp"), seuil));
         });
       }},
      {"formaterEcart",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& ecart) {
           // Same reading as in `ecartDepasseLeSeuil`: a gap of 0 is formatted, a value that is
           // not an integer throws.
           const auto litres = entierSur(ecart);
           if (!litres) throw std::invalid_argument("un écart est un entier");
           return formaterEcart(*litres);
         });
       }},
      {"resumerSituation",
       [](const Json& a) -> Json {
         // Works on the list as a whole and gives one set of counts, hence `liste` and not
         // `parLigne`.
         const ResumeSituation r = resumerSituation(liste(a, 0), entier(a, 1));
         return {{"saisies", r.saisies}, {"d_accord", r.d_accord}, {"en_ecart", r.en_ecart}};
       }},
      {"lireSoldeSaisi", [](const Json& a) -> Json { return ouNul(lireSoldeSaisi(texte(a, 0))); }},
      {"peutExpliquer",
       [](const Json& a) -> Json {
         const std::int64_t seuil = entier(a, 1);
         return parLigne(a, 0, [&](const Json& ligne) { return peutExpliquer(ligne, seuil); });
       }},
      {"seuilBasDuProduit",
       [](const Json& a) -> Json { return ouNul(seuilBasDuProduit(argument(a, 0), texte(a, 1))); }},
      {"produitEnSommiers",
       [](const Json& a) -> Json {
         // The last argument may be null, as may the answer of `seuilBasDuProduit`, so a product
         // without that figure can still be summed up.
         const ProduitEnSommiers p = produitEnSommiers(liste(a, 0), texte(a, 1), entierOuNul(a, 2));
         return {{"total", p.total}, {"ouverts", p.ouverts}, {"receptions", p.receptions}, {"bas", p.bas}};
       }},
      {"etatDuSommier",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& e) { return cleDe(etatDuSommier(e)); }); }},
      {"bonQuiAEpuise", [](const Json& a) -> Json { return ouNul(bonQuiAEpuise(liste(a, 0), texte(a, 1))); }},
      {"pastilleDuSommier",
       [](const Json& a) -> Json {
         // The two optional arguments are treated differently: a missing text becomes an empty
         // one, a missing integer stays absent and is not turned into 0.
         return enJson(pastilleDuSommier(etatSommierDe(a, 0), texteOuNul(a, 1).value_or(""), entierOuNul(a, 2)));
       }},
      {"partRestante",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& s) { return partRestante(entierDans(s, "solde"), entierDans(s, "quantite")); });
       }},
      {"grouperParReception", [](const Json& a) -> Json { return grouperParReception(liste(a, 0)); }},
      {"vueDesSommiersDuTravailleur",
       [](const Json& a) -> Json {
         // The settings and the position arrive as lists of rows although one row of each is used:
         // the first, or none when the list is empty.
         const Json& reglages = liste(a, 2);
         const Json& situations = liste(a, 3);
         // Gathers separate lists into the single object `vueDesSommiers` reads. Without settings
         // the entry is null. Without a position, `situation` is null and the lines at rank 4 are
         // dropped; with one, it becomes an object holding that first row and those lines, so
         // lines never appear without their position.
         return vueDesSommiers({{"sommiers", liste(a, 0)},
                                {"bons", liste(a, 1)},
                                {"reglages", reglages.empty() ? Json() : reglages.at(0)},
                                {"situation", situations.empty() ? Json()
                                                                 : Json{{"situation", situations.at(0)}, {"lignes", liste(a, 4)}}},
                                {"produits", liste(a, 5)},
                                {"aujourdhui", texte(a, 6)}});
       }},
      {"ecranDesSommiers",
       [](const Json& a) -> Json { return ecranDesSommiers(argument(a, 0), texte(a, 1), texte(a, 2), texte(a, 3), texte(a, 4)); }},
      {"sommiersAuTelephone", [](const Json& a) -> Json { return sommiersAuTelephone(argument(a, 0), texte(a, 1)); }},
      {"bonsQuiOntPuise", [](const Json& a) -> Json { return bonsQuiOntPuise(liste(a, 0), liste(a, 1)); }},
      {"sommiersALaDate",
       [](const Json& a) -> Json { return sommiersALaDate(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), texte(a, 5)); }},
      {"comparaisonSgp", [](const Json& a) -> Json { return comparaisonSgp(argument(a, 0)); }},
      {"lotEnregistrerSituation",
       [](const Json& a) -> Json {
         // The rank of the context varies between the `lot…` exports: 2 here and in
         // `lotExpliquerEcart`, 3 in `lotFermerSommier` and `lotCorrigerSolde`. The page must
         // follow each one's order.
         return lotEnJson(lotEnregistrerSituation(texte(a, 0), lignesSaisies(a, 1), contexteDe(a, 2), textes(a, 3)));
       }},
      {"lotFermerSommier",
       [](const Json& a) -> Json { return lotEnJson(lotFermerSommier(texte(a, 0), entier(a, 1), texte(a, 2), contexteDe(a, 3))); }},
      {"lotCorrigerSolde",
       [](const Json& a) -> Json {
         return lotEnJson(lotCorrigerSolde(texte(a, 0), entier(a, 1), texte(a, 2), contexteDe(a, 3), texte(a, 4)));
       }},
      {"lotExpliquerEcart",
       [](const Json& a) -> Json {
         const Json& ligne = argument(a, 0);
         // The line is reduced to its id and to whether `expliquee_le` is filled in; the day
         // itself is not passed on.
         return lotEnJson(lotExpliquerEcart(texteDe(ligne, "id"), renseigne(ligne, "expliquee_le"), texte(a, 1),
                                            contexteDe(a, 2)));
       }},

      // The shared reads of the sommiers and supply files.
      {"sommiersVus",
       [](const Json& a) -> Json { return sommiersVus(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3)); }},
      {"dossiersEnAttente",
       [](const Json& a) -> Json { return dossiersEnAttente(liste(a, 0), liste(a, 1), liste(a, 2)); }},
      {"ecartsSgp", [](const Json& a) -> Json { return ecartsSgp(liste(a, 0), reglagesOuNul(a, 1)); }},
  };
}

}  // namespace ambrelune::pont
