// The check of one line of a note file. The number comes first: a note already in the application is
// already there whatever its other cells say.
#include <optional>

#include "marketeur/argent/argent_du_bon.h"
#include "socle/lire_ligne.h"
#include "marketeur/reprise/lignes_de_reprise.h"
#include "marketeur/reprise/normaliser.h"
#include "marketeur/reprise/sortes.h"
#include "marketeur/reprise/valeurs_du_fichier.h"
#include "marketeur/clients/stations.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

// Takes the place of the reference in the report when the line has no number to show.
constexpr std::string_view SANS_NUMERO = "(sans numéro)";
constexpr std::string_view NUMERO_VIDE =
    "Numéro vide : écrivez le numéro du bon de livraison dans le fichier, puis choisissez-le de nouveau.";
constexpr std::string_view NUMERO_MAL_FORME =
    "Le numéro « {numéro} » n'a pas la forme d'un numéro de bon de livraison, comme {préfixe}/26/007.";
constexpr std::string_view AUTRE_PREFIXE =
    "Le numéro « {numéro} » ne commence pas par {préfixe}, le préfixe de vos bons de livraison.";
constexpr std::string_view DATE_VIDE =
    "Date vide : écrivez la date du bon de livraison, puis choisissez le fichier de nouveau.";
constexpr std::string_view DATE_DU_BON_ILLISIBLE = "La date « {date} » n'est pas lisible : écrivez-la comme 05/01/2026.";
constexpr std::string_view CLIENT_VIDE = "Client vide : écrivez le client, puis choisissez le fichier de nouveau.";
constexpr std::string_view CLIENT_INCONNU =
    "Client « {client} » inconnu : faites-le correspondre à une fiche, ou créez-la, dans « Faire correspondre les "
    "noms ».";
constexpr std::string_view PRODUIT_VIDE = "Produit vide : écrivez essence ou gasoil.";
constexpr std::string_view PRODUIT_INCONNU = "Produit « {produit} » inconnu : écrivez essence ou gasoil.";
constexpr std::string_view QUANTITE_VIDE =
    "Quantité vide : écrivez les litres dans le fichier, puis choisissez-le de nouveau.";
constexpr std::string_view QUANTITE_ILLISIBLE =
    "La quantité « {litres} » n'est pas un nombre de litres, plus grand que zéro.";
constexpr std::string_view TRANSPORTEUR_VIDE =
    "Transporteur vide : écrivez le transporteur, puis choisissez le fichier de nouveau.";
constexpr std::string_view TRANSPORTEUR_INCONNU =
    "Transporteur « {transporteur} » inconnu : faites-le correspondre à une fiche, ou créez-la, dans « Faire "
    "correspondre les noms ».";
// Chosen when the client is still to be created: there is no record to borrow a destination from,
// so the file has to give one.
constexpr std::string_view DESTINATION_VIDE_A_CREER =
    "Destination vide : écrivez-la dans le fichier, puis choisissez-le de nouveau ; un client à créer prend la "
    "destination de sa ligne.";
constexpr std::string_view DESTINATION_VIDE =
    "Destination vide : écrivez-la dans le fichier, puis choisissez-le de nouveau ; le client n'a pas de destination "
    "dans sa fiche.";
constexpr std::string_view STRUCTURE_ABSENTE =
    "La structure des prix en vigueur le {jj/mm/aaaa} n'est pas dans Ambrelune : la péréquation de ce bon de "
    "livraison ne se calcule pas.";
constexpr std::string_view DEPOT_ABSENT =
    "Aucun dépôt n'est dans Ambrelune : le bon de livraison repris n'a pas de dépôt de départ.";

struct NumeroLu {
  std::string prefixe;
  std::int64_t annee;
  std::int64_t numero;
};

bool estAlphanumerique(char32_t c) { return socle::unicode::estLettre(c) || socle::unicode::estChiffre(c); }

// Refuses an empty text as well as signs and spaces, so what passes is made of ASCII digits alone.
bool queDesChiffres(std::string_view texte) {
  return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
}

// Prefix of letters or digits, slash, two digits of year, slash, digits.
std::optional<NumeroLu> lireNumero(std::string_view texte) {
  // "AMB/26/007" splits into the prefix "AMB" and the rest "26/007". A text that starts with the
  // slash has no prefix and is rejected.
  const std::size_t premiere = texte.find('/');
  if (premiere == std::string_view::npos || premiere == 0) return std::nullopt;
  const std::string_view prefixe = texte.substr(0, premiere);
  // No increment in the loop header: `lire` decodes one character, possibly several bytes long,
  // and moves `i` past it.
  for (std::size_t i = 0; i < prefixe.size();) {
    if (!estAlphanumerique(socle::unicode::lire(prefixe, i))) return std::nullopt;
  }
  const std::string_view reste = texte.substr(premiere + 1);
  // Four characters are the shortest valid rest, as in "26/7". The size is tested first, so that
  // reading position 2 stays within the text.
  if (reste.size() < 4 || reste[2] != '/' || !queDesChiffres(reste.substr(0, 2))) return std::nullopt;
  const std::string_view chiffres = reste.substr(3);
  if (!queDesChiffres(chiffres)) return std::nullopt;
  const auto numero = socle::entierDepuisTexte(chiffres);
  // Digits alone do not guarantee a value: a text the conversion cannot turn into an integer makes
  // the number malformed.
  if (!numero) return std::nullopt;
  // The two digits are placed in the 2000s: "26" gives 2000 + 2 * 10 + 6 = 2026. Leading zeros of
  // the number vanish, "007" becoming 7.
  return NumeroLu{std::string(prefixe), 2000 + (reste[0] - '0') * 10 + (reste[1] - '0'), *numero};
}

// Who the note is for: a known client with its station (null when it has none), or a client to create.
struct ClientDuBon {
  const Json* client = nullptr;
  const Json* station = nullptr;
  bool aCreer = false;
};

// Tries a client's name, then a station's name, and only then the match chosen by the user, so a
// choice never overrides a record that bears the name. No value means the line must be refused; a
// value with a null client means one is to be created.
std::optional<ClientDuBon> trouverLeClient(std::string_view nom, const IndexDeLaReprise& index) {
  const std::string cle = normaliser(nom);
  if (const Json* client = index.clientNomme(cle)) {
    const Json* station = index.stationNommeeCommeLeClient(*client);
    // The station of the same name is preferred to the one at the client's destination. Both may
    // be missing, and the client is then returned without a station.
    return ClientDuBon{client, station ? station : index.stationALaDestination(*client)};
  }
  if (const Json* station = index.stationNommee(cle)) {
    // A station whose client is not among the known ones does not settle the matter; the search
    // goes on to the user's choice.
    if (const Json* client = index.client(texteDe(*station, "client_id"))) return ClientDuBon{client, station};
  }
  const auto choix = index.connu.correspondancesClients.find(cle);
  if (choix == index.connu.correspondancesClients.end()) return std::nullopt;
  if (choix->second == CREER_LA_FICHE) return ClientDuBon{nullptr, nullptr, true};
  // A chosen id that matches no known client falls through to the refusal below, like a name never
  // matched.
  if (const Json* client = index.client(choix->second)) return ClientDuBon{client, index.stationALaDestination(*client)};
  return std::nullopt;
}

// A known carrier, null for one to create; nothing when the name is neither.
std::optional<const Json*> trouverLeTransporteur(std::string_view nom, const IndexDeLaReprise& index) {
  const std::string cle = normaliser(nom);
  if (const Json* transporteur = index.transporteurNomme(cle)) return transporteur;
  const auto choix = index.connu.correspondancesTransporteurs.find(cle);
  if (choix == index.connu.correspondancesTransporteurs.end()) return std::nullopt;
  // A value holding a null pointer, distinct from nullopt: the caller reads the first as a carrier
  // to create and the second as an unknown name.
  if (choix->second == CREER_LA_FICHE) return nullptr;
  if (const Json* transporteur = index.transporteur(choix->second)) return transporteur;
  return std::nullopt;
}

}  // namespace

// Checks run in a fixed order and the first failure returns, so a refused line carries one reason
// even when several cells are wrong. Columns are written only once every check has passed.
VerdictDeLigne controlerUnBon(const ValeursDeLaLigne& v, const IndexDeLaReprise& index) {
  const ConnuPourLaReprise& connu = index.connu;
  const std::string_view ecrit = v["numero"];
  if (ecrit.empty()) return refusee(std::string(SANS_NUMERO), std::string(NUMERO_VIDE));
  const std::string reference(ecrit);
  const auto numero = lireNumero(ecrit);
  if (!numero) {
    return refusee(reference,
                   remplacer(remplacer(NUMERO_MAL_FORME, "{numéro}", ecrit), "{préfixe}", connu.prefixeBons));
  }
  // Case is ignored: with the company prefix "AMB", a number written "amb/26/007" is accepted.
  if (socle::unicode::enMajuscules(numero->prefixe) != socle::unicode::enMajuscules(connu.prefixeBons)) {
    return refusee(reference, remplacer(remplacer(AUTRE_PREFIXE, "{numéro}", ecrit), "{préfixe}", connu.prefixeBons));
  }
  // Built from the parsed integers, so "AMB/26/7" and "AMB/26/007" share the key "2026/7". The
  // same key serves against the existing notes and, through the verdict, against the other lines
  // of the file.
  const std::string cle = std::to_string(numero->annee) + "/" + std::to_string(numero->numero);
  if (connu.bonsExistants.contains(cle)) return dejaLa(reference);

  const std::string_view dateEcrite = v["date"];
  if (dateEcrite.empty()) return refusee(reference, std::string(DATE_VIDE));
  const auto date = dateDuFichier(dateEcrite);
  if (!date) return refusee(reference, remplacer(DATE_DU_BON_ILLISIBLE, "{date}", dateEcrite));

  const std::string_view nomDuClient = v["client"];
  if (nomDuClient.empty()) return refusee(reference, std::string(CLIENT_VIDE));
  const auto client = trouverLeClient(nomDuClient, index);
  if (!client) return refusee(reference, remplacer(CLIENT_INCONNU, "{client}", nomDuClient));

  const std::string_view nomDuProduit = v["produit"];
  if (nomDuProduit.empty()) return refusee(reference, std::string(PRODUIT_VIDE));
  const Json* produit = index.produitNomme(normaliser(nomDuProduit));
  if (!produit) return refusee(reference, remplacer(PRODUIT_INCONNU, "{produit}", nomDuProduit));
  const std::string produitId(texteDe(*produit, "id"));

  const std::string_view litresEcrits = v["litres"];
  if (litresEcrits.empty()) return refusee(reference, std::string(QUANTITE_VIDE));
  const auto litres = entierDuFichier(litresEcrits);
  // Zero and negative quantities are refused with the same text as an unreadable one.
  if (!litres || *litres <= 0) return refusee(reference, remplacer(QUANTITE_ILLISIBLE, "{litres}", litresEcrits));

  const std::string_view nomDuTransporteur = v["transporteur"];
  if (nomDuTransporteur.empty()) return refusee(reference, std::string(TRANSPORTEUR_VIDE));
  const auto transporteur = trouverLeTransporteur(nomDuTransporteur, index);
  if (!transporteur) return refusee(reference, remplacer(TRANSPORTEUR_INCONNU, "{transporteur}", nomDuTransporteur));

  const std::string_view nomDeLaDestination = v["destination"];
  const Json* destination = nullptr;
  // A destination written in the file wins over the record's. If it is unknown the line is
  // refused, without falling back on the client's own.
  if (!nomDeLaDestination.empty()) {
    destination = index.destinationNommee(normaliser(nomDeLaDestination));
    if (!destination) return refusee(reference, remplacer(DESTINATION_INCONNUE, "{destination}", nomDeLaDestination));
  } else if (client->client) {
    // Once a station is found, its destination is the one used, and the client's serves only when
    // there is no station.
    destination = index.destination(client->station ? texteDe(*client->station, "destination_id")
                                                    : texteDe(*client->client, "destination_id"));
  }
  if (!destination) return refusee(reference, std::string(client->aCreer ? DESTINATION_VIDE_A_CREER : DESTINATION_VIDE));

  // Looked up at the note's own date, not today's, so an old note takes the prices in force when
  // it was issued. A date that no structure covers refuses the line.
  const Json* structure = structureDePrixEnVigueur(connu.structures, REGIME_DES_BONS_REPRIS, produitId, *date);
  if (!structure) return refusee(reference, remplacer(STRUCTURE_ABSENTE, "{jj/mm/aaaa}", socle::formaterDate(*date)));

  // The default depot comes before the destination's, which is used only when no default is set.
  const std::string depot = connu.depotId ? *connu.depotId : std::string(texteDe(*destination, "depot_id"));
  if (depot.empty()) return refusee(reference, std::string(DEPOT_ABSENT));

  const std::int64_t prixDeDetail = entierDe(*structure, "prix_vente_detaillant");
  Json d = Json::object();
  d["annee"] = numero->annee;
  d["numero"] = numero->numero;
  // The company's own spelling is stored, not the file's, so "amb/26/007" is written with the
  // prefix "AMB" if that is how the company writes it.
  d["prefixe"] = connu.prefixeBons;
  d["date_bon"] = *date;
  if (client->client) {
    const std::string_view nom = texteDe(*client->client, "nom");
    const std::string_view station = client->station ? texteDe(*client->station, "nom") : std::string_view();
    d["client_id"] = texteDe(*client->client, "id");
    d["client_nom"] = nom;
    // A station bearing the client's name, once both are normalised, adds nothing to the note and
    // is stored as null.
    d["station_nom"] = station.empty() || normaliser(station) == normaliser(nom) ? Json(nullptr) : Json(station);
  } else {
    // No client_id is set here. The flag tells fichesACreerDeLaReprise to create the record, and
    // ecritureDuBon then replaces it with the new id, found again through `client_nom`.
    d["client_a_creer"] = true;
    d["client_nom"] = nomDuClient;
    d["station_nom"] = nullptr;
  }
  d["destination_id"] = texteDe(*destination, "id");
  d["destination_nom"] = texteDe(*destination, "nom");
  d["produit_id"] = produitId;
  d["quantite_litres"] = *litres;
  // Tests the pointer inside the optional; the optional itself was checked earlier. Null means a
  // carrier to create, handled like the client above.
  if (*transporteur) {
    d["transporteur_id"] = texteDe(**transporteur, "id");
    d["transporteur_nom"] = texteDe(**transporteur, "nom");
  } else {
    d["transporteur_a_creer"] = true;
    d["transporteur_nom"] = nomDuTransporteur;
  }
  d["regime_id"] = REGIME_DES_BONS_REPRIS;
  d["depot_id"] = depot;
  // The station's terms are applied to the retail price of the structure; without a station, which
  // includes every client to create, the retail price is kept as it is.
  d["prix_vente"] = client->station ? prixDeLaStation(prixDeDetail, *client->station, produitId) : prixDeDetail;
  d["tarif_destination"] = entierDe(*destination, "tarif");
  d["perequation"] = entierDe(*structure, "perequation_transport");
  return prete(reference, cle, std::move(d));
}

}  // namespace ambrelune::marketeur
