#include "transport/saisies_decrites.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/etape_voyage.h"
#include "transport/factures_transport.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

namespace {

// Refused writes come back as the server kept them: a value of an unexpected type reads as absent here,
// never as an error.
std::string_view texteDe(const Json& ligne, std::string_view colonne) {
  const Json& v = socle::valeurDe(ligne, colonne);
  return v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : std::string_view();
}
std::optional<std::int64_t> entierOuNulDe(const Json& ligne, std::string_view colonne) {
  return socle::entierSur(socle::valeurDe(ligne, colonne));
}
bool renseigne(const Json& ligne, std::string_view colonne) { return socle::estRenseigne(socle::valeurDe(ligne, colonne)); }
bool ouiDe(const Json& ligne, std::string_view colonne) { return socle::estVrai(socle::valeurDe(ligne, colonne)); }

constexpr std::string_view FICHE_MODIFIEE = "Fiche modifiée";
constexpr std::string_view NOUVELLE_STATION = "Nouvelle station";
constexpr std::string_view STATION_CARBURANT = "Station des bons carburant · ";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";

// What the entry wrote on one row, and the row as the screen shows it.
struct Fiche {
  std::string id;
  Json ecrites = Json::object();  // every column written, the last value winning
  bool creee = false;             // a PUT among its writes
  bool aEcrit = false;            // some write touched it
  Json vue = Json::object();      // the written columns with the stored row over them
};

Fiche ficheDe(const Json& ecritures, std::string_view table, std::string_view id, const Json& stockee) {
  Fiche fiche{std::string(id)};
  for (const Json& e : ecritures) {
    if (texteDe(e, "table") != table || texteDe(e, "id") != id) continue;
    fiche.aEcrit = true;
    if (texteDe(e, "operation") == "PUT") fiche.creee = true;
    if (const Json& donnees = socle::valeurDe(e, "donnees"); donnees.is_object()) fiche.ecrites.update(donnees);
  }
  fiche.vue = fiche.ecrites;
  if (stockee.is_object()) fiche.vue.update(stockee);
  return fiche;
}

// The entry's own record: the row of its first write, with the stored row the caller read.
Fiche ficheDeLaSaisie(const Json& ecritures, const Json& lues) {
  const Json& premiere = ecritures.at(0);
  return ficheDe(ecritures, texteDe(premiere, "table"), texteDe(premiere, "id"), socle::valeurDe(lues, "ligne"));
}

// The distinct rows of `table` the writes touch, in order of first appearance.
std::vector<std::string> lignesEcrites(const Json& ecritures, std::string_view table) {
  std::vector<std::string> ids;
  std::set<std::string> vus;
  for (const Json& e : ecritures) {
    if (texteDe(e, "table") != table) continue;
    const std::string id(texteDe(e, "id"));
    if (vus.insert(id).second) ids.push_back(id);
  }
  return ids;
}

bool ecritEtPose(const Fiche& fiche, std::string_view colonne) { return renseigne(fiche.ecrites, colonne); }

std::string nomLu(const Json& lues, std::string_view cle) {
  return std::string(texteDe(socle::valeurDe(lues, "noms"), cle));
}

bool stocke(const Json& lues) { return socle::valeurDe(lues, "ligne").is_object(); }

socle::Phrase texte(std::string t) {
  if (t.empty()) return {};
  return {socle::Morceau{socle::Morceau::Genre::texte, std::move(t)}};
}

// "{prefixe}{numero}", the number in the documents' typeface; the prefix alone, without its trailing
// " · ", when there is no number.
socle::Phrase titreNumerote(std::string_view prefixe, std::string_view numero) {
  if (numero.empty()) return texte(std::string(prefixe.substr(0, prefixe.rfind(" · "))));
  socle::Phrase titre = texte(std::string(prefixe));
  titre.push_back(socle::numero(std::string(numero)));
  return titre;
}

// The texts that are not empty, joined by `separateur`.
std::string joints(const std::vector<std::string>& textes, std::string_view separateur) {
  std::string resultat;
  for (const std::string& t : textes) {
    if (t.empty()) continue;
    if (!resultat.empty()) resultat += separateur;
    resultat += t;
  }
  return resultat;
}

std::string litres(std::int64_t l) { return socle::formaterEntier(l) + " L"; }

std::string leJour(std::string_view modele, std::string_view jour) {
  return jour.empty() ? std::string() : socle::remplacer(modele, "{jour}", socle::formaterDate(jour));
}

Json adresse(std::string_view nom, std::optional<std::string> id = std::nullopt) {
  Json a = {{"adresse", nom}};
  if (id) a["id"] = *id;
  return a;
}

struct Description {
  std::string_view icone;
  socle::Phrase titre;
  std::string nature;
  socle::Phrase detail;
  socle::Phrase sousDetail = {};
  std::optional<std::int64_t> montant = std::nullopt;
  Json vers = Json();
  Json corriger = Json();
  bool feminin = false;
};

Json enJson(const Description& d) {
  Json j = {{"icone", d.icone},
            {"titre", socle::enJson(d.titre)},
            {"nature", d.nature},
            {"detail", socle::enJson(d.detail)}};
  if (!d.sousDetail.empty()) j["sousDetail"] = socle::enJson(d.sousDetail);
  if (d.montant) j["montant"] = *d.montant;
  if (!d.vers.is_null()) j["vers"] = d.vers;
  if (!d.corriger.is_null()) j["corriger"] = d.corriger;
  if (d.feminin) j["feminin"] = true;
  return j;
}

// Trips and their stages.

// The last of these set by the entry, in this order, names what a trip entry did.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> GESTES_DU_VOYAGE = {{
    {"frais_route_remis_le", "Frais de route remis"},
    {"charge_litres", "Chargement noté"},
    {"depote_litres", "Dépotage noté"},
    {"bon_signe", "Bon de livraison signé par le gérant"},
    {"retour_remis_le", "Bon de retour remis"},
}};
constexpr std::array<std::string_view, 3> COLONNES_DU_FORFAIT = {"forfait_litres", "forfait_frais_route", "carburant_en"};

std::string natureDuVoyage(const Fiche& voyage, bool ecritDesEtapes) {
  if (ecritEtPose(voyage, "annule_le")) return "Voyage annulé";
  if (voyage.creee) return "Voyage créé";
  bool forfait = ecritDesEtapes;
  for (const std::string_view c : COLONNES_DU_FORFAIT) forfait = forfait || voyage.ecrites.contains(c);
  if (forfait) return "Forfait corrigé";
  std::string_view nature = "Voyage modifié";
  for (const auto& [colonne, geste] : GESTES_DU_VOYAGE) {
    const bool pose = colonne == "bon_signe" ? ouiDe(voyage.ecrites, colonne) : ecritEtPose(voyage, colonne);
    if (pose) nature = geste;
  }
  return std::string(nature);
}

std::optional<Json> decrireVoyage(const Json& ecritures, const Json& lues) {
  const auto id = voyageDeLaSaisie(ecritures, socle::valeurDe(lues, "etape"));
  if (!id) return std::nullopt;
  const Fiche voyage = ficheDe(ecritures, "voyages", *id, socle::valeurDe(lues, "ligne"));
  std::vector<std::string> detail;
  if (const std::string station = nomLu(lues, "station"); !station.empty()) detail.push_back(nomCourtStation(station));
  const auto l = entierOuNulDe(voyage.vue, "litres_bon");
  if (l && renseigne(voyage.vue, "produit_id")) {
    const std::string nom = nomLu(lues, "produit");
    detail.push_back(litres(*l) + " " +
                     referentiels::duProduit(texteDe(voyage.vue, "produit_id"),
                                             nom.empty() ? std::nullopt : std::optional<std::string_view>(nom)));
  }
  const bool surLAppareil = stocke(lues);
  return enJson({"camion",
                 titreNumerote("Voyage · ", texteDe(voyage.vue, "numero_bon")),
                 natureDuVoyage(voyage, !lignesEcrites(ecritures, "etapes_voyage").empty()),
                 texte(joints(detail, ", ")),
                 texte(joints({nomLu(lues, "camion"), nomLu(lues, "chauffeur")}, " · ")),
                 std::nullopt,
                 surLAppareil ? adresse("voyage", *id) : Json(),
                 surLAppareil ? adresse("voyage", *id) : adresse("voyageNouveau")});
}

// Invoices and what they receive.

// The trips the invoice's entry names: those of the lines it writes, else those of its stored lines.
Json voyagesDeLaFacture(const Json& ecritures, const std::string& factureId, const Json& lues) {
  std::vector<std::string> ids;
  for (const std::string& ligneId : lignesEcrites(ecritures, "lignes_facture_transport")) {
    const Fiche ligne = ficheDe(ecritures, "lignes_facture_transport", ligneId, Json());
    if (texteDe(ligne.ecrites, "facture_id") == factureId && !renseigne(ligne.ecrites, "retiree_le"))
      ids.emplace_back(texteDe(ligne.ecrites, "voyage_id"));
  }
  if (ids.empty()) {
    for (const Json& ligne : socle::valeurDe(lues, "lignes"))
      if (!renseigne(ligne, "retiree_le")) ids.emplace_back(texteDe(ligne, "voyage_id"));
  }
  std::map<std::string, Json, std::less<>> parId;
  for (const Json& v : socle::valeurDe(lues, "voyages")) parId.emplace(texteDe(v, "id"), v);
  Json voyages = Json::array();
  for (const std::string& id : ids)
    if (const auto v = parId.find(id); v != parId.end()) voyages.push_back(v->second);
  return voyages;
}

// The shortage price of the invoice's marketer: its own, else the network's today, else 0.
std::int64_t prixDuContrePlein(const Json& lues) {
  if (const auto prix = entierOuNulDe(socle::valeurDe(lues, "marketeur"), "prix_contre_plein")) return *prix;
  return entierOuNulDe(lues, "prixDuReseau").value_or(0);
}

std::optional<Json> decrireFacture(const Json& ecritures, const Json& lues) {
  const Fiche facture = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = facture.id;
  std::string nature = "Facture remise au marketeur";
  if (ecritEtPose(facture, "annule_le"))
    nature = "Facture annulée";
  else if (!facture.creee && facture.ecrites.contains("remise_le") && !renseigne(facture.ecrites, "remise_le"))
    nature = "Facture à remettre";
  const Json voyages = voyagesDeLaFacture(ecritures, id, lues);
  std::vector<std::string> detail = {nomLu(lues, "marketeur")};
  if (!voyages.empty())
    detail.push_back(socle::pluriel(static_cast<std::int64_t>(voyages.size()), "bon de livraison", BONS_DE_LIVRAISON));
  std::optional<std::int64_t> montant;
  if (!voyages.empty())
    montant = calculerFacture(voyages, ouiDe(socle::valeurDe(lues, "reglages"), "cle_tva"), prixDuContrePlein(lues))
                  .aRecevoir;
  const bool surLAppareil = stocke(lues);
  return enJson({"facture",
                 titreNumerote("Facture · ", texteDe(facture.vue, "numero")),
                 nature,
                 texte(joints(detail, ", ")),
                 texte(leJour("Datée du {jour}", texteDe(facture.vue, "datee_du"))),
                 montant,
                 surLAppareil ? adresse("facture", id) : Json(),
                 surLAppareil ? adresse("facture", id) : adresse("factureNouvelle"),
                 true});
}

std::optional<Json> decrireReglementRecu(const Json& ecritures, const Json& lues) {
  const Fiche reglement =
      ficheDeLaSaisie(ecritures, lues);
  const Json& facture = socle::valeurDe(lues, "facture");
  const std::string_view mode = texteDe(reglement.vue, "mode");
  std::string detail = joints({nomLu(lues, "marketeur"), std::string(libelleModeReglementTransport(mode))}, " · ");
  if (const auto l = entierOuNulDe(reglement.vue, "carburant_litres"); l && mode == "carburant")
    detail = joints({detail, litres(*l)}, ", ");
  std::string cheque;
  if (renseigne(reglement.vue, "cheque_numero")) cheque = "chèque n° " + std::string(texteDe(reglement.vue, "cheque_numero"));
  const Json ou = facture.is_object() ? adresse("facture", std::string(texteDe(reglement.vue, "facture_id")))
                                      : adresse("factures");
  return enJson({"reglement",
                 titreNumerote("Facture · ", texteDe(facture, "numero")),
                 ecritEtPose(reglement, "annule_le") ? "Règlement annulé" : "Règlement reçu",
                 texte(detail),
                 texte(joints({leJour("Le {jour}", texteDe(reglement.vue, "date_reglement")), cheque,
                               std::string(texteDe(reglement.vue, "banque"))},
                              " · ")),
                 entierOuNulDe(reglement.vue, "montant"),
                 ou,
                 ou});
}

// The fleet.

bool releveDuCompteur(const Fiche& camion) {
  if (camion.creee || camion.ecrites.empty()) return false;
  for (const auto& colonne : camion.ecrites.items())
    if (!colonne.key().starts_with("kilometrage")) return false;
  return true;
}

std::optional<Json> decrireCamion(const Json& ecritures, const Json& lues) {
  const Fiche camion = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = camion.id;
  std::string nature;
  std::string detail;
  if (releveDuCompteur(camion)) {
    nature = "Kilométrage saisi";
    if (const auto km = entierOuNulDe(camion.vue, "kilometrage")) detail = socle::formaterEntier(*km) + " km";
    detail += leJour(", relevé le {jour}", texteDe(camion.vue, "kilometrage_releve_le"));
  } else {
    nature = camion.creee ? "Nouveau camion" : FICHE_MODIFIEE;
    if (const auto capacite = entierOuNulDe(camion.vue, "capacite_litres")) detail = "Citerne de " + litres(*capacite);
    if (const auto papiers = lignesEcrites(ecritures, "documents_camion"); !papiers.empty())
      detail = joints({detail, socle::pluriel(static_cast<std::int64_t>(papiers.size()), "papier")}, " · ");
  }
  return enJson({"citerne", titreNumerote("Camion · ", texteDe(camion.vue, "immatriculation")), nature, texte(detail),
                 {}, std::nullopt, adresse("camion", id), adresse("camion", id)});
}

std::optional<Json> decrirePapier(const Json& ecritures, const Json& lues) {
  const Fiche papier =
      ficheDeLaSaisie(ecritures, lues);
  const std::string immatriculation = nomLu(lues, "camion");
  const Json ou = immatriculation.empty() ? adresse("camions")
                                          : adresse("camion", std::string(texteDe(papier.vue, "camion_id")));
  std::string detail = libellePapier(texteDe(papier.vue, "genre"));
  detail += leJour(", valable jusqu'au {jour}", texteDe(papier.vue, "valable_jusquau"));
  return enJson({"document", titreNumerote("Camion · ", immatriculation),
                 renseigne(papier.vue, "remplace_id") ? "Papier renouvelé" : "Papier ajouté", texte(detail), {},
                 std::nullopt, ou, ou});
}

std::optional<Json> decrireChauffeur(const Json& ecritures, const Json& lues) {
  const Fiche chauffeur = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = chauffeur.id;
  std::string detail;
  if (const std::string camion = nomLu(lues, "camion"); !camion.empty())
    detail = "Camion habituel : " + camion;
  else if (renseigne(chauffeur.vue, "permis"))
    detail = "Permis " + std::string(texteDe(chauffeur.vue, "permis"));
  return enJson({"personne", texte("Chauffeur · " + std::string(texteDe(chauffeur.vue, "nom"))),
                 chauffeur.creee ? "Nouveau chauffeur" : std::string(FICHE_MODIFIEE), texte(detail), {}, std::nullopt,
                 adresse("chauffeur", id), adresse("chauffeur", id)});
}

// The marketers served, the stations delivered and the fuel-voucher stations.

std::optional<Json> decrireMarketeur(const Json& ecritures, const Json& lues) {
  const Fiche marketeur = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = marketeur.id;
  return enJson({"clients", texte("Marketeur · " + std::string(texteDe(marketeur.vue, "nom"))),
                 marketeur.creee ? "Nouveau marketeur" : std::string(FICHE_MODIFIEE),
                 texte(std::string(texteDe(marketeur.vue, "bureau"))), {}, std::nullopt,
                 adresse("clientFiche", id), adresse("clientFiche", id)});
}

std::optional<Json> decrireStationLivree(const Json& ecritures, const Json& lues) {
  const Fiche station =
      ficheDeLaSaisie(ecritures, lues);
  const std::string marketeur = nomLu(lues, "marketeur");
  const Json ou = marketeur.empty()
                      ? adresse("clients")
                      : adresse("clientFiche", std::string(texteDe(station.vue, "marketeur_client_id")));
  return enJson({"station", texte("Station · " + std::string(texteDe(station.vue, "nom"))),
                 station.creee ? std::string(NOUVELLE_STATION) : std::string(FICHE_MODIFIEE),
                 texte(joints({std::string(texteDe(station.vue, "localite")),
                               marketeur.empty() ? std::string() : "chez " + marketeur},
                              ", ")),
                 {}, std::nullopt, ou, ou, true});
}

std::optional<Json> decrireStationCarburant(const Json& ecritures, const Json& lues) {
  const Fiche station =
      ficheDeLaSaisie(ecritures, lues);
  return enJson({"station", texte(std::string(STATION_CARBURANT) + std::string(texteDe(station.vue, "nom"))),
                 station.creee ? std::string(NOUVELLE_STATION) : std::string(FICHE_MODIFIEE),
                 texte(std::string(texteDe(station.vue, "localite"))), {}, std::nullopt, adresse("frais"),
                 adresse("frais"), true});
}

// What is paid: the drivers' statements and the fuel-voucher stations.

std::optional<std::int64_t> siPasNul(std::optional<std::int64_t> montant) {
  return montant && *montant != 0 ? montant : std::nullopt;
}

std::optional<Json> decrireReglementChauffeur(const Json& ecritures, const Json& lues) {
  const Fiche reglement =
      ficheDeLaSaisie(ecritures, lues);
  const std::string chauffeur = nomLu(lues, "chauffeur");
  const auto voyages = static_cast<std::int64_t>(lignesEcrites(ecritures, "lignes_reglement_chauffeur").size());
  std::string sousDetail = leJour("Le {jour}", texteDe(reglement.vue, "date_reglement"));
  if (entierOuNulDe(reglement.vue, "salaire_montant").value_or(0) > 0) sousDetail += ", salaire compris";
  const Json ou = chauffeur.empty() ? adresse("chauffeurs")
                                    : adresse("chauffeur", std::string(texteDe(reglement.vue, "chauffeur_id")));
  return enJson({"reglement", texte("Règlement du chauffeur"), "Décompte réglé",
                 texte(joints({chauffeur, voyages > 0 ? socle::pluriel(voyages, "voyage réglé", "voyages réglés")
                                                      : std::string()},
                              ", ")),
                 texte(sousDetail), siPasNul(entierOuNulDe(reglement.vue, "verse")), ou, ou});
}

std::optional<Json> decrirePaiementStation(const Json& ecritures, const Json& lues) {
  const Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  const bool annule = !paiement.creee && paiement.ecrites.contains("annule_le");
  return enJson({"reglement", texte(std::string(STATION_CARBURANT) + nomLu(lues, "stationCarburant")),
                 annule ? "Paiement annulé" : "Paiement noté",
                 texte(leJour("Le {jour}", texteDe(paiement.vue, "date_paiement"))), {},
                 siPasNul(entierOuNulDe(paiement.vue, "montant")), adresse("frais"), adresse("frais")});
}

std::optional<Json> decrireForfaits(const Json& ecritures, const Json& lues) {
  const Json& premiere = ecritures.at(0);
  std::string titre = "Frais de voyage";
  if (const std::string destination = nomLu(lues, "destination");
      texteDe(premiere, "table") == "forfaits_voyage" && !destination.empty())
    titre += " · " + destination;
  const auto forfaits = static_cast<std::int64_t>(lignesEcrites(ecritures, "forfaits_voyage").size());
  const auto etapes = static_cast<std::int64_t>(lignesEcrites(ecritures, "etapes_forfait").size());
  return enJson({"frais", texte(titre), "Forfaits modifiés",
                 texte(socle::pluriel(forfaits, "forfait") + " · " + socle::pluriel(etapes, "étape")), {},
                 std::nullopt, adresse("frais"), adresse("frais")});
}

using Decrivant = std::optional<Json> (*)(const Json&, const Json&);

const std::map<std::string_view, Decrivant, std::less<>> DECRIVANTS = {
    {"voyages", decrireVoyage},
    {"etapes_voyage", decrireVoyage},
    {"factures_transport", decrireFacture},
    {"reglements_transport", decrireReglementRecu},
    {"camions", decrireCamion},
    {"documents_camion", decrirePapier},
    {"chauffeurs", decrireChauffeur},
    {"marketeurs_clients", decrireMarketeur},
    {"stations_livrees", decrireStationLivree},
    {"stations_carburant", decrireStationCarburant},
    {"reglements_chauffeur", decrireReglementChauffeur},
    {"paiements_stations_carburant", decrirePaiementStation},
    {"forfaits_voyage", decrireForfaits},
    {"etapes_forfait", decrireForfaits},
};

}  // namespace

std::optional<std::string> voyageDeLaSaisie(const Json& ecritures, const Json& etapeStockee) {
  if (!ecritures.is_array() || ecritures.empty()) return std::nullopt;
  const Json& premiere = ecritures.front();
  const std::string_view table = texteDe(premiere, "table");
  if (table == "voyages") return std::string(texteDe(premiere, "id"));
  if (table != "etapes_voyage") return std::nullopt;
  const Fiche etape = ficheDe(ecritures, table, std::string(texteDe(premiere, "id")), etapeStockee);
  if (!renseigne(etape.vue, "voyage_id")) return std::nullopt;
  return std::string(texteDe(renseigne(etape.ecrites, "voyage_id") ? etape.ecrites : etape.vue, "voyage_id"));
}

Json saisieDecriteTransport(const Json& ecritures, const Json& lues) {
  if (!ecritures.is_array() || ecritures.empty()) return Json();
  const auto decrivant = DECRIVANTS.find(texteDe(ecritures.front(), "table"));
  if (decrivant == DECRIVANTS.end()) return Json();
  return decrivant->second(ecritures, lues).value_or(Json());
}

}  // namespace ambrelune::transport
