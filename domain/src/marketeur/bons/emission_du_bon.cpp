/*
 * Builds the data of a delivery note out of the order, client, station and price rows handed in,
 * without storing anything. The central path is preparerBon: it takes the client names from
 * mentionsClient and the station's price from prixDeLaStation, and copies them into a full row
 * with no step ticked. The number is worked out beforehand by numeroDuBonACreer, whose JSON form
 * has the same `numero`, `annee` and `prefixe` keys that preparerBon reads from `identite`. Once
 * the row exists, champsRepris tells which transport details are still blank on it. The remaining
 * functions serve the order itself: its contact details and the day its service ended.
 */
#include "marketeur/bons/emission_du_bon.h"

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/stations.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view LE_TRANSPORTEUR = "le transporteur";
constexpr std::string_view L_IMMATRICULATION = "l'immatriculation";
constexpr std::string_view LE_CHAUFFEUR = "le chauffeur";
constexpr std::string_view LE_TELEPHONE_DU_CHAUFFEUR = "le téléphone du chauffeur";
constexpr std::string_view SON_TELEPHONE = "son téléphone";
constexpr std::string_view GERANTE = "gérante";
constexpr std::string_view GERANT = "gérant";
// Starts with its comma because it is appended straight after the owner's name.
constexpr std::string_view PROPRIETAIRE = ", propriétaire";

// Turns an empty text into JSON null, so that an optional column of the note holds null rather
// than "".
Json texteOuNul(const Json& ligne, std::string_view colonne) {
  const std::string_view texte = texteDe(ligne, colonne);
  return texte.empty() ? Json() : Json(std::string(texte));
}

// A missing value becomes an explicit null, which keeps the key present in the object.
Json ouNul(const std::optional<std::string>& texte) { return texte ? Json(*texte) : Json(); }
Json ouNul(const std::optional<std::int64_t>& n) { return n ? Json(*n) : Json(); }

// The second piece of the owner text cut at each ", ", or the whole text without one.
std::string personneDuProprietaire(std::string_view proprietaire) {
  // "A, B, C" gives "B" and "A" gives "A". "A, " gives an empty text, which reprisDuClient then
  // leaves out.
  const auto virgule = proprietaire.find(", ");
  if (virgule == std::string_view::npos) return std::string(socle::unicode::rogner(proprietaire));
  std::string_view suite = proprietaire.substr(virgule + 2);
  return std::string(socle::unicode::rogner(suite.substr(0, suite.find(", "))));
}

}  // namespace

// The two names are compared trimmed, so a station that differs from its client by outer spaces
// alone adds no second name. The comparison is otherwise exact: a difference in case keeps the
// station name.
MentionsClient mentionsClient(const Json& client, const Json& station) {
  MentionsClient mentions{std::string(texteDe(client, "nom")), std::nullopt};
  const std::string nom = texteRogneDe(station, "nom");
  if (!nom.empty() && nom != texteRogneDe(client, "nom")) mentions.station_nom = nom;
  return mentions;
}

// A structure without `prix_vente_detaillant` counts as missing too, since the sale price is
// computed from it. The order and the carrier are not part of this test.
std::optional<Json> preparerBon(const Json& sources, const Json& identite) {
  const Json& commande = valeurDe(sources, "commande");
  const Json& client = valeurDe(sources, "client");
  const Json& station = valeurDe(sources, "station");
  const Json& destination = valeurDe(sources, "destination");
  const Json& structure = valeurDe(sources, "structure");
  const Json& transporteur = valeurDe(sources, "transporteur");
  if (!client.is_object() || !station.is_object() || !destination.is_object() || !structure.is_object() ||
      !renseigne(structure, "prix_vente_detaillant")) {
    return std::nullopt;
  }
  const MentionsClient mentions = mentionsClient(client, station);
  const std::string_view produit = texteDe(commande, "produit_id");
  // The prefix goes with the number: a note prepared without one gets a null prefix, even if
  // `identite` carries a prefix.
  const bool numerote = renseigne(identite, "numero");
  // The per-litre rate is copied only along with an `apporteur_id`; a rate on a station that has
  // none stays off the note.
  const bool apporteur = renseigne(station, "apporteur_id");
  // The carrier may be absent, in which case its id and its name are both null.
  const auto transporteurDe = [&](std::string_view colonne) {
    return transporteur.is_object() ? texteOuNul(transporteur, colonne) : Json();
  };
  // Prices, tariff and names are copied by value, so a later change to the station, destination or
  // structure rows leaves this row as it is. Truck and driver start null; champsRepris reports
  // them until they are filled in.
  Json bon = {{"abonne_id", valeurDe(identite, "abonneId")},
              {"numero", ouNul(entierOuNulDe(identite, "numero"))},
              {"annee", ouNul(entierOuNulDe(identite, "annee"))},
              {"date_bon", valeurDe(identite, "dateBon")},
              {"bon_commande_id", texteOuNul(commande, "id")},
              {"client_id", texteOuNul(client, "id")},
              {"client_nom", mentions.client_nom},
              {"station_nom", ouNul(mentions.station_nom)},
              {"destination_id", texteOuNul(destination, "id")},
              {"destination_nom", texteOuNul(destination, "nom")},
              {"produit_id", std::string(produit)},
              {"quantite_litres", valeurDe(identite, "quantiteLitres")},
              {"transporteur_id", transporteurDe("id")},
              {"transporteur_nom", transporteurDe("nom")},
              {"camion_id", nullptr},
              {"immatriculation", nullptr},
              {"chauffeur_id", nullptr},
              {"chauffeur_nom", nullptr},
              {"chauffeur_telephone", nullptr},
              {"regime_id", texteOuNul(structure, "regime_id")},
              {"depot_id", valeurDe(sources, "depotId")},
              {"sommier_id", valeurDe(identite, "sommierId")},
              {"prix_vente", prixDeLaStation(entierDe(structure, "prix_vente_detaillant"), station, produit)},
              {"tarif_destination", entierDe(destination, "tarif")},
              {"perequation", entierDe(structure, "perequation_transport")},
              {"apporteur_id", apporteur ? texteOuNul(station, "apporteur_id") : Json()},
              {"apporteur_par_litre", apporteur ? ouNul(entierOuNulDe(station, "apporteur_par_litre")) : Json()},
              {"prefixe", numerote ? valeurDe(identite, "prefixe") : Json()},
              {"imprime_le", nullptr},
              {"reimpressions", 0},
              {"reimprime_le", nullptr},
              {"reimprime_motif", nullptr}};
  // These are the eight columns of ETAPES_BON written out again: a step added there needs its
  // column here too, or new rows would lack it.
  for (const char* etape : {"edite_signe_le", "douane_le", "declaration_sgp_le", "liquidation_le", "sortie_ecor_le",
                            "charge_le", "livre_signe_le", "retour_recu_le"}) {
    bon[etape] = nullptr;
  }
  // With every step, print, cancellation and takeover date null, etatBon places the new row in
  // `en_preparation`.
  bon.update({{"charge_litres", nullptr},
              {"manquant_litres", nullptr},
              {"contre_plein_litres", nullptr},
              {"contre_plein_regle_sur_place", 0},
              {"arrivee_saisie_le", nullptr},
              {"annule_le", nullptr},
              {"repris_le", nullptr},
              {"reprise_id", nullptr},
              {"cree_par", valeurDe(identite, "creePar")},
              {"cree_le", valeurDe(identite, "creeLe")}});
  return bon;
}

// The year comes from the first four characters of `dateBon`: "2025-03-14" numbers the note within
// 2025. If those characters are not a number, the result is the same as away from the issuing
// desk, with all three fields unset. On the numbered path `prefixe` is set, possibly to an empty
// text.
NumeroDuBonACreer numeroDuBonACreer(bool emetteur, const Json& bons, std::string_view dateBon, const Json& reglages) {
  const auto annee = socle::lireNombre(dateBon, 0, 4);
  if (!emetteur || !annee) return {};
  // Year and number of the continuation are each optional; numeroBonSuivant receives them as the
  // settings hold them.
  const SuiteDesBons suite{entierOuNulDe(reglages, "bons_suite_annee"), entierOuNulDe(reglages, "bons_suite_numero")};
  return {numeroBonSuivant(bons, *annee, suite), *annee, std::string(texteDe(reglages, "prefixe_bons"))};
}

// `repris` runs from 4 to 6: one more for a separate station name, one more when the order carries
// the carrier. The latter is told by the caller, whereas `aSaisir` looks at the note's own
// `transporteur_id`.
ChampsRepris champsRepris(const Json& bon, bool commandePorteLeTransporteur) {
  ChampsRepris champs{4 + (renseigne(bon, "station_nom") ? 1 : 0) + (commandePorteLeTransporteur ? 1 : 0), {}};
  if (!renseigne(bon, "transporteur_id")) champs.aSaisir.emplace_back(LE_TRANSPORTEUR);
  if (texteRogneDe(bon, "immatriculation").empty()) champs.aSaisir.emplace_back(L_IMMATRICULATION);
  const bool chauffeur = !texteRogneDe(bon, "chauffeur_nom").empty();
  if (!chauffeur) champs.aSaisir.emplace_back(LE_CHAUFFEUR);
  if (texteRogneDe(bon, "chauffeur_telephone").empty()) {
    // The wording depends on the entry before it. Without a driver the list reads "le chauffeur",
    // "son téléphone"; with a driver already named, the phone has to say whose it is.
    champs.aSaisir.emplace_back(chauffeur ? LE_TELEPHONE_DU_CHAUFFEUR : SON_TELEPHONE);
  }
  return champs;
}

// An industrial client shows the manager alone, as "C, gérant". For others the owner comes first:
// owner text "A, B" with manager "C" gives "B, propriétaire ; gérant C". A field with no source
// stays unset.
ReprisDuClient reprisDuClient(const Json& client, const Json& station) {
  ReprisDuClient repris;
  const std::string gerant = texteRogneDe(station, "gerant");
  const std::string label(socle::estVrai(valeurDe(station, "gerante")) ? GERANTE : GERANT);
  if (texteDe(client, "genre") == "industriel") {
    if (!gerant.empty()) repris.proprietaire_gerant = gerant + ", " + label;
  } else {
    std::vector<std::string> morceaux;
    if (const std::string personne = personneDuProprietaire(texteDe(client, "proprietaire")); !personne.empty()) {
      morceaux.push_back(personne + std::string(PROPRIETAIRE));
    }
    if (!gerant.empty()) morceaux.push_back(label + " " + gerant);
    if (!morceaux.empty()) {
      // The first piece is assigned because the optional is still empty; the `+=` below needs a
      // value to append to.
      repris.proprietaire_gerant = morceaux[0];
      for (std::size_t i = 1; i < morceaux.size(); ++i) *repris.proprietaire_gerant += " ; " + morceaux[i];
    }
  }
  // The client's own phone wins; the station manager's is a fallback.
  if (renseigne(client, "telephone")) {
    repris.telephone = std::string(texteDe(client, "telephone"));
  } else if (renseigne(station, "telephone_gerant")) {
    repris.telephone = std::string(texteDe(station, "telephone_gerant"));
  }
  if (renseigne(station, "id")) repris.station_id = std::string(texteDe(station, "id"));
  if (renseigne(station, "destination_id")) repris.destination_id = std::string(texteDe(station, "destination_id"));
  return repris;
}

// Days are compared as text, which follows the calendar as long as they are written year first, as
// in "2025-03-14". Keeping ten characters drops any time of day, so notes of one day compare
// equal. An order with no note left to count gives no day.
std::optional<std::string> jourDeServiceDeLaCommande(bool servie, const std::vector<const Json*>& bons) {
  if (!servie) return std::nullopt;
  std::optional<std::string> dernier;
  for (const Json* bon : bons) {
    // The `socle::` qualifier matters: the estEnCours of etat_bon.cpp is false for returned and
    // taken-over notes, and would leave their days out.
    if (!socle::estEnCours(*bon)) continue;
    const std::string jour(texteDe(*bon, "date_bon").substr(0, 10));
    if (!dernier || jour > *dernier) dernier = jour;
  }
  return dernier;
}

std::optional<std::string> jourDeServiceDeLaCommande(bool servie, const Json& bons) {
  return jourDeServiceDeLaCommande(servie, elementsDe(bons));
}

Json enJson(const MentionsClient& m) { return {{"client_nom", m.client_nom}, {"station_nom", ouNul(m.station_nom)}}; }

Json enJson(const NumeroDuBonACreer& n) {
  return {{"numero", ouNul(n.numero)}, {"annee", ouNul(n.annee)}, {"prefixe", ouNul(n.prefixe)}};
}

Json enJson(const ChampsRepris& c) { return {{"repris", c.repris}, {"aSaisir", c.aSaisir}}; }

Json enJson(const ReprisDuClient& r) {
  return {{"proprietaire_gerant", ouNul(r.proprietaire_gerant)},
          {"telephone", ouNul(r.telephone)},
          {"station_id", ouNul(r.station_id)},
          {"destination_id", ouNul(r.destination_id)}};
}

}  // namespace ambrelune::marketeur
