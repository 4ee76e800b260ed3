// The haulier's computations over the bridge, under the names TypeScript and the command line use.
// What a screen computes for each trip of a list takes the list and answers one value per trip, in order.
#include <map>
#include <stdexcept>
#include <utility>

#include "marketeur/pont_commun.h"
#include "pont/arguments.h"
#include "pont/groupes.h"
#include "pont/reponses.h"
#include "socle/lire_ligne.h"
#include "socle/periodes.h"
#include "referentiels/destinations.h"
#include "socle/phrases.h"
#include "transport/accueil.h"
#include "transport/alertes_transport.h"
#include "transport/avancement_du_voyage.h"
#include "transport/bons_des_stations.h"
#include "transport/calcul_facture.h"
#include "transport/chauffeurs_vus.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/citerne.h"
#include "transport/clients/pont_clients.h"
#include "transport/couts_du_voyage.h"
#include "transport/decompte_chauffeur.h"
#include "transport/ecran_de_la_rentabilite.h"
#include "transport/ecran_des_alertes.h"
#include "transport/ecran_des_camions.h"
#include "transport/etape_voyage.h"
#include "transport/factures_transport.h"
#include "transport/fenetres_camion.h"
#include "transport/factures/pont_factures.h"
#include "transport/pont_telephone.h"
#include "transport/fiche_chauffeur.h"
#include "transport/fiche_du_camion.h"
#include "transport/fiche_du_voyage.h"
#include "transport/flotte.h"
#include "transport/forfait_du_voyage.h"
#include "transport/frais_de_voyage.h"
#include "transport/gestes_camions.h"
#include "transport/gestes_chauffeurs.h"
#include "transport/gestes_frais.h"
#include "transport/gestes_voyage.h"
#include "transport/liste_chauffeurs.h"
#include "transport/liste_voyages.h"
#include "transport/marketeurs_clients.h"
#include "transport/menu_transport.h"
#include "transport/mois.h"
#include "transport/mots_du_transport.h"
#include "transport/nouveau_voyage.h"
#include "transport/paie_du_voyage.h"
#include "transport/papiers_camion.h"
#include "transport/parc.h"
#include "transport/reglages_transport.h"
#include "transport/recherche_transport.h"
#include "transport/regler_le_decompte.h"
#include "transport/rentabilite.h"
#include "transport/reste_des_voyages.h"
#include "transport/saisies_decrites.h"
#include "transport/stations_livrees.h"
#include "transport/synthese_marketeur.h"
#include "transport/voyages_des_forfaits.h"
#include "transport/voyages_vus.h"

namespace ambrelune::pont {

namespace {

using namespace transport;

// The size N is deduced from the constant's own type, so a value added to one of these arrays
// reaches the bridge with no change here. The order of the array is the order of the answer.
template <std::size_t N>
Json listeDe(const std::array<std::string_view, N>& textes) {
  // Starts from an explicit array because a default Json is null: a list with nothing to push
  // would otherwise answer null instead of [].
  Json liste = Json::array();
  for (const std::string_view t : textes) liste.push_back(t);
  return liste;
}

// The texts of the list at `rang`, a null (an invoice not numbered yet) left out.
std::vector<std::string> textesOuNuls(const Json& arguments, std::size_t rang) {
  // The result can be shorter than the list received, so its indexes must not be matched with
  // those of the invoices: ["A", null, "B"] gives two texts, and "B" moves from index 2 to index
  // 1.
  std::vector<std::string> resultat;
  for (const Json& t : liste(arguments, rang)) {
    // Three cases, in this order: a text is kept, a null is passed over, and a number, boolean,
    // object or array is refused. The message counts arguments from 1, so a `rang` of 1 is
    // reported as "argument 2".
    if (t.is_string())
      resultat.push_back(t.get<std::string>());
    else if (!t.is_null())
      throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : textes ou null attendus");
  }
  return resultat;
}

// A std::set is walked in ascending order and holds an id once, so the answer is sorted and free
// of duplicates, whatever the order of the rows it was gathered from. An empty set answers [].
Json idsDe(const std::set<std::string>& ids) {
  Json liste = Json::array();
  for (const std::string& id : ids) liste.push_back(id);
  return liste;
}

// Reads back the profitability rows that an earlier call sent out as JSON, so the totals, the
// split and the grouping work on computed rows without going through the trips again. Row i of the
// result is element i of the list, which the grouping below relies on to pair rows with keys.
std::vector<LigneDeRentabilite> lignesDe(const Json& arguments, std::size_t rang) {
  std::vector<LigneDeRentabilite> lignes;
  for (const Json& l : liste(arguments, rang)) lignes.push_back(ligneDeRentabiliteDepuisJson(l));
  return lignes;
}

// Takes the vector by value so that a row can be moved into its JSON form rather than copied with
// the trip it carries; a caller passing a temporary pays for no copy.
Json enJson(std::vector<LigneDeRentabilite> lignes) {
  Json liste = Json::array();
  // The namespace is written out because the enJson overloads declared in this file hide the
  // transport ones from ordinary lookup. The loop variable is a non-const reference, without which
  // std::move would fall back to a copy.
  for (LigneDeRentabilite& l : lignes) liste.push_back(transport::enJson(std::move(l)));
  return liste;
}

// Gives the key under which the grouping finds a row again. It must be a text, since it serves as
// a map key.
std::string idDuVoyage(const LigneDeRentabilite& ligne) {
  // value() answers the null given as default when the trip has no "id", so a missing id and one
  // of the wrong type both end in the same refusal on the next line.
  const Json& id = ligne.voyage.value("id", Json());
  if (!id.is_string()) throw std::invalid_argument("une ligne de rentabilité porte l'id de son voyage");
  return id.get<std::string>();
}

// The shortage price of a trip: its marketer's in the map by marketer id, 0 when absent.
PrixDuManquant prixParMarketeur(const Json& prix) {
  // The shape of the map is checked at once, before a trip is looked at, so a list or a null in
  // its place fails even when there are no trips. The prices inside are checked later, when one is
  // asked for.
  if (!prix.is_object()) throw std::invalid_argument("argument 2 : prix par marketeur attendus");
  // The map is captured by value: the function returned is called after this one has ended, and a
  // reference would then depend on the caller keeping its argument alive.
  return [prix](const Json& voyage) -> std::int64_t {
    const Json& id = voyage.value("marketeur_client_id", Json());
    // The type is tested before get, which would throw on a null id, and contains before at, which
    // would throw on an unknown key. With {"m1": 25}, a trip of "m1" gets 25, while a trip of "m2"
    // or one without a marketer gets 0.
    if (!id.is_string() || !prix.contains(id.get<std::string>())) return 0;
    const auto p = entierSur(prix.at(id.get<std::string>()));
    // A price that is there but is not a whole number stops the computation; falling back to 0, as
    // for an absent marketer, would hide the mistake and give a shortage that costs nothing.
    if (!p) throw std::invalid_argument("argument 2 : un prix est un entier");
    return *p;
  };
}

// A value that is not a text and a text that is no known key both become an empty optional, so a
// single test refuses the two. No default state is chosen.
EtatFactureTransport etatDe(const Json& cle) {
  const auto etat = cle.is_string() ? etatFactureTransportDeCle(cle.get<std::string>()) : std::nullopt;
  if (!etat) throw std::invalid_argument("état de facture attendu");
  return *etat;
}

// Turns invoices sent as JSON into the few values the group's sentence and the withheld amount are
// worked out from: number, state and two amounts. The amounts are read from the nested `calcul`,
// not from the invoice itself.
std::vector<FactureAResumer> facturesAResumer(const Json& arguments, std::size_t rang) {
  std::vector<FactureAResumer> factures;
  for (const Json& f : liste(arguments, rang)) {
    const Json& numero = champ(f, "numero");
    // Checked before the conversion below, which treats whatever is not a text as an invoice
    // without a number; a numeric 12 would otherwise pass silently for an unnumbered invoice.
    if (!numero.is_null() && !numero.is_string())
      throw std::invalid_argument("un numéro de facture est un texte ou null");
    const Json& calcul = champ(f, "calcul");
    // The struct is filled by position. The last two values are both whole numbers, the amount to
    // receive then the amount withheld, so exchanging them would compile and give wrong sums.
    factures.push_back({numero.is_string() ? std::optional(numero.get<std::string>()) : std::nullopt,
                        etatDe(champ(f, "etat")), entierDans(calcul, "aRecevoir"), entierDans(calcul, "retenue")});
  }
  return factures;
}

// Builds an object from state key to label. The keys come from cleDe, which also writes the answer
// of etatFactureTransport, so a screen can look up the label directly with the state it was given.
Json libellesEtatFacture() {
  Json libelles = Json::object();
  for (const EtatFactureTransport etat : ETATS_FACTURE_TRANSPORT) {
    // The key is copied into a std::string before it indexes the object; the object then owns its
    // keys and does not depend on the text cleDe refers to.
    libelles[std::string(cleDe(etat))] = libelleEtatFactureTransport(etat);
  }
  return libelles;
}

// Walks the same MODES_REGLEMENT that is exported as a list, so the two cannot disagree: the list
// gives the order to show, this object the label of a mode.
Json libellesModeReglement() {
  Json libelles = Json::object();
  for (const std::string_view mode : MODES_REGLEMENT) libelles[std::string(mode)] = libelleModeReglementTransport(mode);
  return libelles;
}

// The fleet.

Json libellesPapier() {
  // Goes through the pairs of LIBELLE_PAPIER, so the object holds the kinds that table has and no
  // others. Were a kind entered twice, the later label would replace the earlier one.
  Json libelles = Json::object();
  for (const auto& [genre, libelle] : LIBELLE_PAPIER) libelles[std::string(genre)] = libelle;
  return libelles;
}

// An absent due date becomes null, not an empty object, so the receiver can tell "nothing due"
// with a plain null test.
Json enJson(const std::optional<Echeance>& echeance) { return echeance ? transport::enJson(*echeance) : Json(); }


// Shared by citerneDuCamion and extraitDuBaremage, which therefore take the same two arguments in
// the same order: compartment rows, then gauge-line rows. The tank is worked out afresh on each
// call; nothing is kept from one to the next.
CiterneDuCamion citerneDe(const Json& arguments) { return citerneDuCamion(liste(arguments, 0), liste(arguments, 1)); }

// Both keys are written in all cases, with `refus` null when the gesture is accepted. A receiver
// has to look at `refus` first, since the presence of `lot` does not mean that the gesture was
// accepted.
Json enJson(const LotDuCamion& l) {
  return {{"refus", l.refus ? socle::enJson(*l.refus) : Json()}, {"lot", lotEnJson(l.lot)}};
}

// The optional holds one fault at most, so the form is told of a single problem at a time, with
// its code, its message and the field concerned; null means the check found none.
Json enJson(const std::optional<FauteDeCiterne>& f) {
  if (!f) return Json();
  return {{"code", f->code}, {"message", f->message}, {"champ", f->champ}};
}

// The trip list's choices: the period, search, tab and the three filters.
ChoixDeLaListeDesVoyages choixDeLaListeDesVoyages(const Json& c) {
  // Period, search and tab are read with readers that expect a value, whereas the truck, driver
  // and destination filters go through texteOuNulDans and may be null. A new choice must be read
  // here too, or it would keep its default whatever the screen sends.
  ChoixDeLaListeDesVoyages choix;
  choix.periode = socle::periodeDepuisJson(champ(c, "periode"));
  choix.recherche = marketeur::texteDe(c, "recherche");
  choix.onglet = marketeur::texteDe(c, "onglet");
  choix.camion = texteOuNulDans(c, "camion");
  choix.chauffeur = texteOuNulDans(c, "chauffeur");
  choix.destination = texteOuNulDans(c, "destination");
  return choix;
}

}  // namespace

// Builds the table of names and functions afresh on each call. A function receives the whole
// argument list and reads it by position from 0, so a name and the order of its arguments form a
// contract with the callers: changing either here means changing it on their side. The `-> Json`
// on the lambdas turns numbers, texts and keys into JSON as they are returned.
Groupe groupeTransport() {
  Groupe groupe = {
      {"RETOUR_DU_VOYAGE_EN_RETARD_JOURS", [](const Json&) -> Json { return RETOUR_DU_VOYAGE_EN_RETARD_JOURS; }},
      {"CARBURANT_EN", [](const Json&) -> Json { return listeDe(CARBURANT_EN); }},
      {"FRAIS_AU", [](const Json&) -> Json { return listeDe(FRAIS_AU); }},
      {"FORFAIT_UNIQUE", [](const Json&) -> Json { return std::string(FORFAIT_UNIQUE); }},
      {"COLONNES_DE_LA_PAIE", [](const Json&) -> Json { return listeDe(COLONNES_DE_LA_PAIE); }},

      // Where a trip stands.
      {"etapeVoyage",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& v) { return cleDe(etapeVoyage(v)); }); }},
      {"jourLivreDuVoyage", [](const Json& a) -> Json { return parLigne(a, 0, jourLivreDuVoyage); }},
      {"retourDuVoyageEnRetard",
       [](const Json& a) -> Json {
         // The day and the threshold are read once, before the trips, as they are the same for the
         // whole list.
         const std::string aujourdhui = texte(a, 1);
         // A null threshold falls back to the constant that is also exported by name. A 0 that is
         // sent stays 0, since value_or replaces an absent value and not a zero.
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_DU_VOYAGE_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& v) { return retourDuVoyageEnRetard(v, aujourdhui, seuil); });
       }},
      {"depotageAConfirmer", [](const Json& a) -> Json { return parLigne(a, 0, depotageAConfirmer); }},
      {"voyageFacturable",
       [](const Json& a) -> Json {
         const Json& surUneFacture = liste(a, 1);
         // Must come before the loop: the flags are read by index with no bounds test there. Three
         // trips with two flags are refused here rather than read past the end of the second list.
         if (surUneFacture.size() != liste(a, 0).size())
           throw std::invalid_argument("argument 2 : un booléen par voyage attendu");
         // The counter lives outside the lambda, which captures it by reference and moves it on by
         // one per trip. The pairing holds because parLigne goes through the trips in order, once
         // each: trip 0 takes flag 0, trip 1 takes flag 1. Reading the flag twice in the lambda
         // would shift those that follow.
         std::size_t i = 0;
         return parLigne(a, 0, [&](const Json& v) { return voyageFacturable(v, surUneFacture[i++].get<bool>()); });
       }},
      {"numeroCourtDuBon", [](const Json& a) -> Json { return numeroCourtDuBon(texte(a, 0)); }},
      {"nomCourtStation", [](const Json& a) -> Json { return nomCourtStation(texte(a, 0)); }},
      {"auLieu", [](const Json& a) -> Json { return auLieu(argument(a, 0)); }},
      {"lieuDuDepotage", [](const Json& a) -> Json { return lieuDuDepotage(argument(a, 0)); }},
      {"deProduit", [](const Json& a) -> Json { return deProduit(texte(a, 0)); }},

      // The trip gestures' lots.
      {"lotCreerVoyage",
       [](const Json& a) -> Json { return lotEnJson(lotCreerVoyage(argument(a, 0), contexteDe(a, 1), textes(a, 2))); }},
      {"lotChargement",
       [](const Json& a) -> Json { return lotEnJson(lotChargement(texte(a, 0), argument(a, 1), argument(a, 2))); }},
      {"lotDepotage",
       [](const Json& a) -> Json {
         // The three objects come first, then the text, then the context. The context's place
         // differs from one gesture to another, so it has to be read off each entry and not
         // assumed to be last or second.
         return lotEnJson(lotDepotage(argument(a, 0), argument(a, 1), argument(a, 2), texte(a, 3), contexteDe(a, 4)));
       }},
      {"lotFraisRemis", [](const Json& a) -> Json { return lotEnJson(lotFraisRemis(texte(a, 0), texte(a, 1))); }},
      {"lotBonSigne",
       [](const Json& a) -> Json { return lotEnJson(lotBonSigne(argument(a, 0), argument(a, 1), contexteDe(a, 2))); }},
      {"lotRetourRemis",
       [](const Json& a) -> Json {
         return lotEnJson(
             lotRetourRemis(argument(a, 0), argument(a, 1), argument(a, 2), argument(a, 3), contexteDe(a, 4)));
       }},
      {"lotAnnulerVoyage",
       [](const Json& a) -> Json { return lotEnJson(lotAnnulerVoyage(texte(a, 0), contexteDe(a, 1))); }},
      {"lotRetourEnAttente", [](const Json& a) -> Json { return lotEnJson(lotRetourEnAttente(texte(a, 0))); }},
      {"lotCorrigerPaie",
       [](const Json& a) -> Json {
         // After the id come three whole numbers that nothing but their position tells apart; an
         // exchange on the calling side would raise no error.
         return lotEnJson(lotCorrigerPaie(texte(a, 0), entier(a, 1), entier(a, 2), entier(a, 3)));
       }},
      {"lotFraisReels", [](const Json& a) -> Json { return lotEnJson(lotFraisReels(texte(a, 0), entier(a, 1))); }},
      {"lotCorrigerForfait",
       [](const Json& a) -> Json {
         // Arguments 3 and 4 are read with entierOuNul, so a null goes through as an absent value
         // and is not turned into 0. The other arguments use the plain readers.
         return lotEnJson(lotCorrigerForfait(texte(a, 0), argument(a, 1), liste(a, 2), entierOuNul(a, 3),
                                             entierOuNul(a, 4), contexteDe(a, 5), textes(a, 6)));
       }},

      // Its figures.
      {"manquantVoyage",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& v) { return ouNul(manquantVoyage(v)); }); }},
      {"transportAFacturer", [](const Json& a) -> Json { return parLigne(a, 0, transportAFacturer); }},
      {"contrePleinEnFrancs", [](const Json& a) -> Json { return contrePleinEnFrancs(entier(a, 0), entier(a, 1)); }},
      {"calculerDepotage",
       [](const Json& a) -> Json {
         // The struct is written out by hand under its own field names, from a single call, so the
         // shortage and the proposed quantity come from the same pair of figures.
         const Depotage d = calculerDepotage(entier(a, 0), entier(a, 1));
         return {{"manquant", d.manquant}, {"contrePleinPropose", d.contrePleinPropose}};
       }},
      {"manquantResteACharge",
       [](const Json& a) -> Json { return manquantResteACharge(argument(a, 0), entier(a, 1)); }},
      {"rapportDuVoyage", [](const Json& a) -> Json { return enJson(rapportDuVoyage(argument(a, 0), entier(a, 1))); }},

      // The allowance.
      {"forfaitDeDestination",
       [](const Json& a) -> Json { return enJson(forfaitDeDestination(argument(a, 0), liste(a, 1), entier(a, 2))); }},
      {"totalDuForfait", [](const Json& a) -> Json { return parLigne(a, 0, totalDuForfait); }},
      {"forfaitPropose",
       [](const Json& a) -> Json {
         return enJson(forfaitPropose(liste(a, 0), liste(a, 1), argument(a, 2), texte(a, 3)));
       }},
      {"forfaitsQuiComptent", [](const Json& a) -> Json { return idsDe(forfaitsQuiComptent(liste(a, 0))); }},

      // Settings.
      {"PREFIXE_DES_FACTURES_ILLISIBLE", [](const Json&) -> Json { return PREFIXE_DES_FACTURES_ILLISIBLE; }},
      {"MESSAGES_DES_BORNES_DES_REGLAGES", [](const Json&) -> Json { return messagesDesBornesDesReglages(); }},
      {"estUnPrefixeDesFactures", [](const Json& a) -> Json { return estUnPrefixeDesFactures(texte(a, 0)); }},

      // Travel costs.
      {"ligneDeForfait",
       [](const Json& a) -> Json {
         return enJson(ligneDeForfait(texte(a, 0), argument(a, 1), liste(a, 2), entier(a, 3)));
       }},
      {"ordreDesForfaits", [](const Json& a) -> Json { return ordreDesForfaits(liste(a, 0)); }},
      {"destinationsAAjouter",
       [](const Json& a) -> Json { return destinationsAAjouter(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3)); }},
      {"voyagesDesForfaits", [](const Json& a) -> Json { return voyagesDesForfaits(liste(a, 0)); }},
      {"forfaitsRemisDesLignes", [](const Json& a) -> Json { return forfaitsRemisDesLignes(liste(a, 0)); }},
      {"saisiesDesForfaits", [](const Json& a) -> Json { return saisiesDesForfaits(liste(a, 0), booleen(a, 1)); }},
      {"lotForfaits",
       [](const Json& a) -> Json { return lotEnJson(lotForfaits(liste(a, 0), contexteDe(a, 1), textes(a, 2))); }},
      {"lotForfaitPar", [](const Json& a) -> Json { return lotEnJson(lotForfaitPar(texte(a, 0), texte(a, 1))); }},
      {"lotFraisAu", [](const Json& a) -> Json { return lotEnJson(lotFraisAu(texte(a, 0), texte(a, 1))); }},
      {"lotPaiementStation",
       [](const Json& a) -> Json {
         // The context stands between the object and the last text, as it does for
         // lotCreerStationCarburant below; the cancelling gesture that follows takes its two texts
         // first and the context last.
         return lotEnJson(lotPaiementStation(argument(a, 0), contexteDe(a, 1), texte(a, 2)));
       }},
      {"lotAnnulerPaiementStation",
       [](const Json& a) -> Json {
         return lotEnJson(lotAnnulerPaiementStation(texte(a, 0), texte(a, 1), contexteDe(a, 2)));
       }},
      {"lotCreerStationCarburant",
       [](const Json& a) -> Json {
         return lotEnJson(lotCreerStationCarburant(argument(a, 0), contexteDe(a, 1), texte(a, 2)));
       }},
      {"forfaitLePlusEleve", [](const Json& a) -> Json { return forfaitLePlusEleve(liste(a, 0)); }},
      {"valeurDeLEtape", [](const Json& a) -> Json { return valeurDeLEtape(entier(a, 0), entier(a, 1)); }},
      {"forfaitsRemis", [](const Json& a) -> Json { return forfaitsRemis(liste(a, 0)); }},

      // Profitability.
      {"lignesDeRentabilite",
       [](const Json& a) -> Json {
         // The price map is turned into a function that the computation calls with a trip. The
         // rows leave as JSON in the form lignesDe reads, so a screen can hand them back to the
         // totals, to the split or to the grouping.
         return enJson(lignesDeRentabilite(liste(a, 0), prixParMarketeur(argument(a, 1))));
       }},
      {"totauxDeRentabilite",
       [](const Json& a) -> Json { return transport::enJson(totauxDeRentabilite(lignesDe(a, 0))); }},
      {"faitEtPrevu", [](const Json& a) -> Json { return transport::enJson(faitEtPrevu(lignesDe(a, 0))); }},
      {"moinsRentable",
       [](const Json& a) -> Json {
         // There may be no row to name, in which case the answer is null; the result is tested
         // before it is dereferenced.
         const auto ligne = moinsRentable(lignesDe(a, 0));
         return ligne ? transport::enJson(*ligne) : Json();
       }},
      {"noteDuReste",
       [](const Json& a) -> Json {
         // Rows are converted one at a time inside parLigne, not through lignesDe, so that the
         // answers stay lined up with the rows: one that calls for no note holds a null in its
         // place.
         return parLigne(a, 0, [](const Json& l) { return ouNul(noteDuReste(ligneDeRentabiliteDepuisJson(l))); });
       }},
      // The profitability screen, in the worker: every trip's row over the list's trips, then the tiles, one page
      // of grouped rows, the footers and the note.
      {"rentabiliteDesVoyages", [](const Json& a) -> Json { return rentabiliteDesVoyages(liste(a, 0)); }},
      {"ecranDeLaRentabilite",
       [](const Json& a) -> Json { return ecranDeLaRentabilite(liste(a, 0), texte(a, 1), entier(a, 2)); }},
      {"grouperLaRentabilite",
       [](const Json& a) -> Json {
         // Rows and keys arrive as two parallel lists. The grouping, however, asks for the key of
         // a row without giving its index, so the pairs are first stored under the trip's id.
         const std::vector<LigneDeRentabilite> lignes = lignesDe(a, 0);
         const std::vector<std::string> cles = textes(a, 1);
         // Checked before the loop, which indexes both lists with the same counter.
         if (cles.size() != lignes.size()) throw std::invalid_argument("argument 2 : une clé par ligne attendue");
         std::map<std::string, std::string> cleDuVoyage;
         // Rows t1, t2 and t3 with keys A, B and A give {t1: A, t2: B, t3: A}. The id has to be
         // unique in the list: if two rows carried the same trip, the later key would overwrite
         // the earlier one and both rows would be grouped under it.
         for (std::size_t i = 0; i < lignes.size(); ++i) cleDuVoyage[idDuVoyage(lignes[i])] = cles[i];
         // at() finds a key for any row of `lignes`, since the loop above entered them all, and it
         // would throw rather than invent an empty key for a stranger. Capturing the map by
         // reference is enough, as the groups are complete when the call returns.
         const auto groupes = grouperLaRentabilite(
             lignes, [&](const LigneDeRentabilite& l) { return cleDuVoyage.at(idDuVoyage(l)); }, textes(a, 2));
         // Set up as an array beforehand so that a list without groups answers [] and not null.
         Json reponse = Json::array();
         for (const GroupeDeRentabilite& g : groupes) reponse.push_back(transport::enJson(g));
         return reponse;
       }},

      // Invoices.
      {"TVA_POURCENT", [](const Json&) -> Json { return TVA_POURCENT; }},
      {"RETENUE_POURCENT", [](const Json&) -> Json { return RETENUE_POURCENT; }},
      {"LIBELLE_ETAT_FACTURE_TRANSPORT", [](const Json&) -> Json { return libellesEtatFacture(); }},
      {"MODES_REGLEMENT", [](const Json&) -> Json { return listeDe(MODES_REGLEMENT); }},
      {"LIBELLE_MODE_REGLEMENT_TRANSPORT", [](const Json&) -> Json { return libellesModeReglement(); }},
      {"contrePleinRetenu", [](const Json& a) -> Json { return parLigne(a, 0, contrePleinRetenu); }},
      {"calculerFacture",
       [](const Json& a) -> Json {
         const Json& conditions = argument(a, 1);
         const Json& cle = champ(conditions, "cleTva");
         // Two forms are accepted, a boolean or a whole number. The second test asks whether a
         // number is present, not what it is worth, so 0 passes and is read as false. It comes
         // before estVrai so that another type is refused and not taken for a yes or a no.
         if (!cle.is_boolean() && !entierSur(cle)) throw std::invalid_argument("cleTva : booléen ou 0/1 attendu");
         // The contre-plein price comes from the same conditions object as the VAT flag, and must
         // be a whole number even when the trips would not use it.
         return enJson(calculerFacture(liste(a, 0), socle::estVrai(cle), entierDans(conditions, "prixContrePlein")));
       }},
      {"factureBloquee", [](const Json& a) -> Json { return factureBloquee(liste(a, 0)); }},
      {"etatFactureTransport",
       [](const Json& a) -> Json {
         // The amounts are taken out by name, then given by position: the net first, what was
         // received second. Both are whole numbers, so the compiler would not notice them the
         // other way round.
         const Json& argent = argument(a, 1);
         return cleDe(etatFactureTransport(liste(a, 0), {entierDans(argent, "net"), entierDans(argent, "recu")},
                                           argument(a, 2)));
       }},
      {"rangDuNumero", [](const Json& a) -> Json { return ouNul(rangDuNumero(texte(a, 0), texte(a, 1))); }},
      {"prochainNumeroFacture",
       [](const Json& a) -> Json { return prochainNumeroFacture(texte(a, 0), textesOuNuls(a, 1)); }},
      {"dernierNumeroFacture",
       [](const Json& a) -> Json { return ouNul(dernierNumeroFacture(texte(a, 0), textesOuNuls(a, 1))); }},
      {"phraseDuGroupe", [](const Json& a) -> Json { return socle::enJson(phraseDuGroupe(facturesAResumer(a, 0))); }},
      {"retenueGardee",
       [](const Json& a) -> Json {
         // The amount and the invoice numbers come from one call, so the list shown beside the sum
         // is the one the computation gave with it.
         const RetenueGardee r = retenueGardee(facturesAResumer(a, 0));
         return {{"montant", r.montant}, {"numeros", r.numeros}};
       }},

      // The fleet: papers and names.
      {"GENRES_PAPIER", [](const Json&) -> Json { return listeDe(GENRES_PAPIER); }},
      {"NOM_DE_PAPIER_MAX", [](const Json&) -> Json { return NOM_DE_PAPIER_MAX; }},
      {"LIBELLE_PAPIER", [](const Json&) -> Json { return libellesPapier(); }},
      {"CATEGORIES_PERMIS", [](const Json&) -> Json { return listeDe(CATEGORIES_PERMIS); }},
      {"MODES_PAIE", [](const Json&) -> Json { return listeDe(MODES_PAIE); }},
      {"libellePapier", [](const Json& a) -> Json { return libellePapier(texte(a, 0)); }},
      {"cleDePapier", [](const Json& a) -> Json { return cleDePapier(texte(a, 0)); }},
      {"genreDePapier", [](const Json& a) -> Json { return genreDePapier(texte(a, 0)); }},
      {"papiersEnCours", [](const Json& a) -> Json { return papiersEnCours(liste(a, 0)); }},
      {"normaliserImmatriculation", [](const Json& a) -> Json { return normaliserImmatriculation(texte(a, 0)); }},
      {"dateValide", [](const Json& a) -> Json { return dateValide(argument(a, 0)); }},
      {"estDuTransporteurAbonne", [](const Json& a) -> Json { return estDuTransporteurAbonne(argument(a, 0)); }},
      // Due dates.
      {"etatEcheance",
       [](const Json& a) -> Json { return enJson(etatEcheance(texte(a, 0), texte(a, 1), entier(a, 2))); }},
      {"papiersSuivis",
       [](const Json& a) -> Json { return transport::enJson(papiersSuivis(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      {"papiersAReglerDuCamion",
       [](const Json& a) -> Json { return papiersAReglerDuCamion(liste(a, 0), texte(a, 1), entier(a, 2)); }},
      {"phrasePapierExpire", [](const Json& a) -> Json { return phrasePapierExpire(texte(a, 0)); }},
      {"phrasePapiersAReglerDuCamion",
       [](const Json& a) -> Json { return phrasePapiersAReglerDuCamion(entier(a, 0)); }},
      // Maintenance.
      {"prochaineVidangeKm", [](const Json& a) -> Json { return ouNul(prochaineVidangeKm(argument(a, 0))); }},
      {"vidangeDuCamion", [](const Json& a) -> Json { return transport::enJson(vidangeDuCamion(argument(a, 0), entier(a, 1))); }},
      // What a truck's trips leave.
      {"forfaitDuVoyage", [](const Json& a) -> Json { return parLigne(a, 0, forfaitDuVoyage); }},
      {"resteDuVoyage", [](const Json& a) -> Json { return parLigne(a, 0, resteDuVoyage); }},
      {"resteDesVoyages", [](const Json& a) -> Json { return resteDesVoyages(liste(a, 0)); }},
      // Months.
      {"moisDe", [](const Json& a) -> Json { return moisDe(texte(a, 0)); }},
      {"libelleMois", [](const Json& a) -> Json { return libelleMois(texte(a, 0)); }},
      {"finDuMois", [](const Json& a) -> Json { return finDuMois(texte(a, 0)); }},
      // The tank: compartment rows and gauge-line rows.
      {"citerneDuCamion", [](const Json& a) -> Json { return enJson(citerneDe(a)); }},
      {"extraitDuBaremage",
       [](const Json& a) -> Json {
         // A tank may yield no extract; null is answered then, and the optional is tested before
         // it is read.
         const auto extrait = extraitDuBaremage(citerneDe(a));
         return extrait ? transport::enJson(*extrait) : Json();
       }},
      {"enDeuxColonnes", [](const Json& a) -> Json { return enDeuxColonnes(liste(a, 0)); }},
      {"cleDeCompartiment", [](const Json& a) -> Json { return cleDeCompartiment(texte(a, 0)); }},
      {"controlerCiterne", [](const Json& a) -> Json { return enJson(controlerCiterne(argument(a, 0))); }},

      // The haulier's alerts of the day.
      {"papierFeminin", [](const Json& a) -> Json { return papierFeminin(texte(a, 0)); }},
      {"papierDuCamion", [](const Json& a) -> Json { return papierDuCamion(texte(a, 0), texte(a, 1)); }},
      {"papierExpireLe", [](const Json& a) -> Json { return papierExpireLe(texte(a, 0), texte(a, 1)); }},
      {"alertesTransport",
       [](const Json& a) -> Json {
         // An array from the start, so a day without alerts answers [] and the receiver can loop
         // over it without a null test. The order is the one alertesTransport gives.
         Json alertes = Json::array();
         for (const AlerteTransport& alerte : alertesTransport(argument(a, 0))) alertes.push_back(enJson(alerte));
         return alertes;
       }},
      {"papiersARegler", [](const Json& a) -> Json { return papiersARegler(liste(a, 0)); }},
      {"alertesDeLaListe", [](const Json& a) -> Json { return alertesDeLaListe(liste(a, 0), argument(a, 1)); }},
      {"titreBonDeRetour",
       [](const Json& a) -> Json { return socle::enJson(titreBonDeRetour(texte(a, 0), texteOuNul(a, 1))); }},
      // The marketers served and the stations delivered.
      {"MODES_PAIEMENT_MARKETEUR", [](const Json&) -> Json { return listeDe(MODES_PAIEMENT_MARKETEUR); }},
      {"GENRES_STATION", [](const Json&) -> Json { return listeDe(GENRES_STATION); }},
      {"libelleModePaiement", [](const Json& a) -> Json { return libelleModePaiement(texte(a, 0)); }},
      {"phraseModePaiement", [](const Json& a) -> Json { return phraseModePaiement(texte(a, 0)); }},
      {"bonsDuMarketeur", [](const Json& a) -> Json { return bonsDuMarketeur(liste(a, 0), texte(a, 1)); }},
      {"plageDesBons", [](const Json& a) -> Json { return ouNul(plageDesBons(textes(a, 0))); }},
      {"syntheseMarketeur",
       [](const Json& a) -> Json { return transport::enJson(syntheseMarketeur(liste(a, 0), liste(a, 1))); }},
      {"bonsAFacturer",
       [](const Json& a) -> Json {
         // Ready and waiting vouchers are split in a single pass over the list and sent together,
         // so the two halves describe the same trips.
         const BonsAFacturer b = bonsAFacturer(liste(a, 0));
         return {{"prets", b.prets}, {"enAttente", b.enAttente}};
       }},
      {"remboursementsProduit", [](const Json& a) -> Json { return remboursementsProduit(liste(a, 0), entier(a, 1)); }},
      {"proprietaireDeStation",
       [](const Json& a) -> Json {
         // The detail goes through socle::enJson, the conversion also used for the other composed
         // sentences of this file, whereas the title is passed as it stands.
         const ProprietaireDeStation p = proprietaireDeStation(argument(a, 0));
         return {{"titre", p.titre}, {"detail", socle::enJson(p.detail)}};
       }},

      // The driver's pay: per trip (one answer per trip), the statement, settling it, the vouchers.
      {"duDuVoyage", [](const Json& a) -> Json { return parLigne(a, 0, duDuVoyage); }},
      {"ecartDesFraisReels",
       [](const Json& a) -> Json {
         // A trip with no difference to show gives null in its place, which a screen can tell from
         // a difference of 0; leaving it out would shift the answers of the trips after it.
         return parLigne(a, 0, [](const Json& v) { return ouNul(ecartDesFraisReels(v)); });
       }},
      {"litresRetenus",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& v) { return ouNul(litresRetenus(v)); }); }},
      {"remisPourLaRoute", [](const Json& a) -> Json { return parLigne(a, 0, remisPourLaRoute); }},
      {"resteARegler",
       [](const Json& a) -> Json {
         // Null and an empty list do not mean the same here. Null picks the form of resteARegler
         // that takes the first argument alone; an empty list picks the other and hands it zero
         // rows. The list is read in that second branch alone, so a null is not refused for not
         // being a list.
         const Json& lignes = argument(a, 1);
         return transport::enJson(lignes.is_null() ? resteARegler(argument(a, 0))
                                                   : resteARegler(argument(a, 0), liste(a, 1)));
       }},
      {"netDuReste",
       [](const Json& a) -> Json {
         const Json& r = argument(a, 0);
         // Four whole numbers given by position, in the order due, actual costs, withheld,
         // withheld for litres. The names are checked on reading, but their order in the braces is
         // not: keep it in step with the struct.
         return netDuReste({entierDans(r, "du"), entierDans(r, "fraisReels"), entierDans(r, "retenu"),
                            entierDans(r, "retenuLitres")});
       }},
      {"lignesDeDecompte", [](const Json& a) -> Json { return lignesDeDecompte(liste(a, 0)); }},
      {"moisSuivant", [](const Json& a) -> Json { return moisSuivant(texte(a, 0)); }},
      {"salaireARegler",
       [](const Json& a) -> Json { return salaireARegler(argument(a, 0), liste(a, 1), texte(a, 2)); }},
      {"reglementsDansLOrdre", [](const Json& a) -> Json { return reglementsDansLOrdre(liste(a, 0)); }},
      {"decompteChauffeur",
       [](const Json& a) -> Json { return decompteChauffeur(liste(a, 0), argument(a, 1), texte(a, 2), liste(a, 3)); }},
      {"reglementDuDecompte",
       [](const Json& a) -> Json { return reglementDuDecompte(argument(a, 0), argument(a, 1)); }},
      {"versePropose", [](const Json& a) -> Json { return versePropose(entier(a, 0)); }},
      {"reglesDuMois", [](const Json& a) -> Json { return reglesDuMois(liste(a, 0), liste(a, 1), texte(a, 2)); }},
      {"lignesParMois", [](const Json& a) -> Json { return lignesParMois(liste(a, 0)); }},
      {"bonsDesStations", [](const Json& a) -> Json { return bonsDesStations(liste(a, 0), liste(a, 1), liste(a, 2)); }},
      // The drivers, in the worker: what each allowance pays per destination (over the allowances, the
      // settings' rows, the national destinations and their overrides), every driver as the screens see him,
      // the list, one driver; and the lots of the driver gestures.
      {"paieParDestination",
       [](const Json& a) -> Json {
         // The last two lists are combined into the destinations in force before the pay is worked
         // out, so paieParDestination receives three arguments for the four sent and never sees
         // the overrides apart.
         return paieParDestination(liste(a, 0), liste(a, 1),
                                   referentiels::destinationsEffectives(liste(a, 2), liste(a, 3)));
       }},
      {"phraseDeLaPaie", [](const Json& a) -> Json { return phraseDeLaPaie(liste(a, 0), texte(a, 1)); }},
      {"chauffeursVus",
       [](const Json& a) -> Json {
         // Seven lists fill the rows struct by position. They share one type, so a list out of
         // place compiles and is read as another kind of row; a list added to the struct also
         // moves the text after it from index 7 to 8.
         return chauffeursVus({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6)},
                              texte(a, 7));
       }},
      {"listeDesChauffeurs", [](const Json& a) -> Json { return listeDesChauffeurs(argument(a, 0), texte(a, 1)); }},
      {"chauffeurDesVus", [](const Json& a) -> Json { return chauffeurDesVus(argument(a, 0), texte(a, 1)); }},
      {"phraseARegler", [](const Json& a) -> Json { return phraseARegler(argument(a, 0)); }},
      {"ficheDuChauffeur", [](const Json& a) -> Json { return ficheDuChauffeur(argument(a, 0)); }},
      {"ecranReglerLeDecompte", [](const Json& a) -> Json { return ecranReglerLeDecompte(argument(a, 0)); }},
      {"montantDuReglement", [](const Json& a) -> Json { return montantDuReglement(argument(a, 0), argument(a, 1)); }},
      {"lotCreerChauffeur",
       [](const Json& a) -> Json { return lotEnJson(lotCreerChauffeur(argument(a, 0), contexteDe(a, 1), texte(a, 2))); }},
      {"lotModifierChauffeur",
       [](const Json& a) -> Json {
         return lotEnJson(lotModifierChauffeur(texte(a, 0), argument(a, 1), argument(a, 2)));
       }},
      {"lotReglerLeDecompte",
       [](const Json& a) -> Json {
         // The day or other plain text at index 3 precedes the context, and the list of texts
         // closes the call.
         return lotEnJson(
             lotReglerLeDecompte(texte(a, 0), argument(a, 1), argument(a, 2), texte(a, 3), contexteDe(a, 4), textes(a, 5)));
       }},
      {"bonsDesStationsDesVoyages",
       [](const Json& a) -> Json { return bonsDesStationsDesVoyages(liste(a, 0), liste(a, 1), liste(a, 2)); }},

      // What every screen reads: the trips, invoices and trucks joined, the marketers' shortage price.
      {"voyagesVus", [](const Json& a) -> Json { return voyagesVus(argument(a, 0)); }},
      // The trip list, in the worker: the trips joined from the rows of its statements, then a page of them.
      {"voyagesDeLaListe",
       [](const Json& a) -> Json {
         // Twelve lists, indexes 0 to 11, then a text at 12. The order in the braces is the order
         // of the struct's members and has to match that of the statements whose rows the caller
         // sends.
         return voyagesDeLaListe({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                                  liste(a, 7), liste(a, 8), liste(a, 9), liste(a, 10), liste(a, 11)},
                                 texte(a, 12));
       }},
      // The menu's counters and the trips the alerts can name, over the same trips.
      {"compteursDesVoyages", [](const Json& a) -> Json { return compteursDesVoyages(liste(a, 0)); }},
      {"voyagesDesAlertes", [](const Json& a) -> Json { return voyagesDesAlertes(liste(a, 0)); }},
      {"alertesTransportDuJour",
       [](const Json& a) -> Json {
         // Five lists followed by a text. The alerts come back already in JSON, unlike those of
         // alertesTransport above, which are converted one by one here.
         return alertesTransportDuJour(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), texte(a, 5));
       }},
      // The home, the alert list and the search, computed in the worker.
      {"accueilTransport", [](const Json& a) -> Json { return accueilTransport(liste(a, 0), liste(a, 1), texte(a, 2)); }},
      {"ecranDesAlertes",
       [](const Json& a) -> Json { return ecranDesAlertes(argument(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"papiersEtEntretiens",
       [](const Json& a) -> Json { return papiersEtEntretiens(argument(a, 0), liste(a, 1), texte(a, 2)); }},
      {"indexDeLaRecherche",
       [](const Json& a) -> Json {
         return indexDeLaRecherche(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5));
       }},
      {"rechercheTransport", [](const Json& a) -> Json { return rechercheTransport(argument(a, 0), texte(a, 1)); }},
      {"pageDeLaListeDesVoyages",
       [](const Json& a) -> Json {
         // The choices travel as one object and are checked by name before the page is cut, so the
         // argument count stays the same when a filter is added.
         return pageDeLaListeDesVoyages(liste(a, 0), choixDeLaListeDesVoyages(argument(a, 1)), texte(a, 2), entier(a, 3));
       }},
      // The trip card: its trip joined in the worker from the rows read for it, then where it stands.
      {"ficheDuVoyage",
       [](const Json& a) -> Json {
         // The first twelve lists go into the struct; the thirteenth, at index 12, is a separate
         // argument although it has the same type. Moving the closing brace by one would therefore
         // change what the card is computed from.
         return ficheDuVoyage({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                               liste(a, 7), liste(a, 8), liste(a, 9), liste(a, 10), liste(a, 11)},
                              liste(a, 12), texte(a, 13), texte(a, 14));
       }},
      {"avancementDuVoyage", [](const Json& a) -> Json { return avancementDuVoyage(argument(a, 0), argument(a, 1)); }},
      {"coutsDuVoyage", [](const Json& a) -> Json { return coutsDuVoyage(argument(a, 0), argument(a, 1)); }},
      {"ecartAvecLAvance", [](const Json& a) -> Json { return ecartAvecLAvance(entier(a, 0), entier(a, 1)); }},
      // The new trip form: what it reads of the trips, in the worker; its checks and what it says.
      {"voyagesDuNouveauVoyage",
       [](const Json& a) -> Json { return voyagesDuNouveauVoyage(liste(a, 0), texteOuNul(a, 1).value_or("")); }},
      {"problemesDuNouveauVoyage", [](const Json& a) -> Json { return problemesDuNouveauVoyage(argument(a, 0)); }},
      {"chiffresDuNouveauVoyage",
       [](const Json& a) -> Json { return chiffresDuNouveauVoyage(argument(a, 0), argument(a, 1)); }},
      {"confirmationDuVoyage", [](const Json& a) -> Json { return confirmationDuVoyage(texte(a, 0), entier(a, 1)); }},
      {"facturesVues", [](const Json& a) -> Json { return facturesVues(argument(a, 0)); }},
      {"camionsVus", [](const Json& a) -> Json { return camionsVus(liste(a, 0), liste(a, 1)); }},
      // The fleet, computed in the worker beside the trips, and the truck gestures.
      {"parc",
       [](const Json& a) -> Json {
         // The order is that of RangeesDuParc: trucks, papers, drivers, trips, compartments, gauge
         // lines, settings; the day comes last, at index 7. The struct holds references and copies
         // no rows, which suits a temporary used within this one call; it must not be kept beyond
         // it.
         return parc({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6)}, texte(a, 7));
       }},
      {"parcSansVoyages", [](const Json& a) -> Json { return parcSansVoyages(argument(a, 0)); }},
      {"listeDesCamions", [](const Json& a) -> Json { return listeDesCamions(argument(a, 0), texte(a, 1)); }},
      {"ficheDuCamion", [](const Json& a) -> Json { return ficheDuCamion(argument(a, 0), texte(a, 1), texte(a, 2)); }},
      {"phraseDesCapacites",
       [](const Json& a) -> Json { return phraseDesCapacites(liste(a, 0).get<std::vector<std::int64_t>>()); }},
      {"pastilleDEntretien", [](const Json& a) -> Json { return pastilleDEntretien(argument(a, 0)); }},
      {"compartimentsDeLaSaisie", [](const Json& a) -> Json { return compartimentsDeLaSaisie(liste(a, 0)); }},
      {"explicationDuReleve", [](const Json& a) -> Json { return explicationDuReleve(argument(a, 0)); }},
      {"explicationDuRenouvellement",
       [](const Json& a) -> Json { return explicationDuRenouvellement(texte(a, 0), texte(a, 1)); }},
      {"lotCreerCamion", [](const Json& a) -> Json { return enJson(lotCreerCamion(argument(a, 0), contexteDe(a, 1), textes(a, 2))); }},
      {"lotModifierCamion",
       [](const Json& a) -> Json {
         // Goes through enJson and not lotEnJson, because this gesture answers a LotDuCamion: the
         // receiver gets {refus, lot}, as for lotCreerCamion, where the other truck gestures
         // answer the bare lot.
         return enJson(lotModifierCamion(texte(a, 0), argument(a, 1), argument(a, 2), contexteDe(a, 3), textes(a, 4)));
       }},
      {"lotKilometrage",
       [](const Json& a) -> Json { return lotEnJson(lotKilometrage(texte(a, 0), argument(a, 1), texte(a, 2))); }},
      {"lotPapier",
       [](const Json& a) -> Json { return lotEnJson(lotPapier(texte(a, 0), argument(a, 1), contexteDe(a, 2), texte(a, 3))); }},
      {"lotRenouvellementEnCours",
       [](const Json& a) -> Json { return lotEnJson(lotRenouvellementEnCours(texte(a, 0), contexteDe(a, 1))); }},
      {"lotRenouvelerPapier",
       [](const Json& a) -> Json {
         // Three objects come before the context, and the closing text after it; the answer is a
         // bare lot, with no `refus` to look at.
         return lotEnJson(lotRenouvelerPapier(argument(a, 0), argument(a, 1), argument(a, 2), contexteDe(a, 3), texte(a, 4)));
       }},
      {"avecLeContrePleinEstime",
       [](const Json& a) -> Json { return avecLeContrePleinEstime(liste(a, 0), ouNul(entierOuNul(a, 1))); }},

      // The haulier's pending and refused entries in business words.
      {"voyageDeLaSaisie", [](const Json& a) -> Json { return ouNul(voyageDeLaSaisie(liste(a, 0), argument(a, 1))); }},
      {"saisieDecriteTransport", [](const Json& a) -> Json { return saisieDecriteTransport(liste(a, 0), argument(a, 1)); }},
  };
  // The sub-groups are built by their own files and added after the entries above. The loops take
  // a non-const reference so that std::move really moves the name and the function out of a group
  // that is discarded afterwards.
  for (Export& e : exportsDesFacturesTransport()) groupe.push_back(std::move(e));
  for (Export& e : exportsDuTelephoneTransport()) groupe.push_back(std::move(e));
  // push_back compares no names, so a name has to be chosen once across this file and the three
  // groups joined to it. A new group of the haulier's is joined here, before the return, or its
  // functions stay out of the table.
  for (Export& e : exportsDesClientsTransport()) groupe.push_back(std::move(e));
  return groupe;
}

}  // namespace ambrelune::pont
