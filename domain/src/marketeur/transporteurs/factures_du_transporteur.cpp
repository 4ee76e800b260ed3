/*
 * Works out, from plain JSON rows, where a carrier's invoice stands, which notes it carries, what
 * is owed on it and how that compares with the announced amount. Nothing is kept between calls:
 * rows go in and a new value comes out. The net and the payments decide the state, the state
 * becomes a key, and the announced amount is then compared under that key. Two sets of keys exist
 * and differ on a single state, so a caller has to hand on the one the next function expects.
 */
#include "marketeur/transporteurs/factures_du_transporteur.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PAYEE = "Payée";
constexpr std::string_view PAYEE_EN_PARTIE = "Payée en partie";
constexpr std::string_view A_PAYER = "Contrôlée, à payer";
constexpr std::string_view BLOQUEE = "Bon de retour manquant";
constexpr std::string_view A_CONTROLER = "À contrôler";
constexpr std::string_view EN_DESACCORD = "En désaccord";
constexpr std::string_view SANS_BON_DE_RETOUR = " sans bon de retour";
constexpr std::string_view PUIS = ", et ";
// The placeholders are matched literally by `detailDuContrePlein`, accent and space included;
// change both places together.
constexpr std::string_view CONTRE_PLEIN_DU_BON = "bon de livraison {numéro complet} \u00B7 {litres} \u00D7 {prix}";
constexpr std::string_view AUCUN_CONTRE_PLEIN = "aucun sur ces bons de livraison";
constexpr std::size_t NOM_LONG = 20;

// Walked by `libellesEtatDeLaFacture`. Nothing ties this table to the enum, so a state added there
// has no label on the screens until it is added here too.
constexpr EtatFactureDuTransporteur ETATS[] = {
    EtatFactureDuTransporteur::payee,       EtatFactureDuTransporteur::payee_en_partie,
    EtatFactureDuTransporteur::a_payer,     EtatFactureDuTransporteur::attend_un_retour,
    EtatFactureDuTransporteur::a_controler, EtatFactureDuTransporteur::en_desaccord};

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a state is added. The throw is reached only by a value outside the enum.
std::string_view libelleDe(EtatFactureDuTransporteur etat) {
  switch (etat) {
    case EtatFactureDuTransporteur::payee: return PAYEE;
    case EtatFactureDuTransporteur::payee_en_partie: return PAYEE_EN_PARTIE;
    case EtatFactureDuTransporteur::a_payer: return A_PAYER;
    case EtatFactureDuTransporteur::attend_un_retour: return BLOQUEE;
    case EtatFactureDuTransporteur::a_controler: return A_CONTROLER;
    case EtatFactureDuTransporteur::en_desaccord: return EN_DESACCORD;
  }
  throw std::invalid_argument("état de facture inconnu");
}

// Items joined by ", ".
std::string joindre(const std::vector<std::string>& elements) {
  std::string texte;
  for (const std::string& e : elements) texte += (texte.empty() ? "" : ", ") + e;
  return texte;
}

// A note's number, null first.
bool avantParNumero(const Json& a, const Json& b) { return entierOuNulDe(a, "numero") < entierOuNulDe(b, "numero"); }

// Days are compared as text, which gives calendar order as long as they are written year first
// with leading zeros. Within one day the number decides, a note without a number coming first.
bool avantParJour(const Json& a, const Json& b) {
  const std::string_view ja = texteDe(a, "date_bon");
  const std::string_view jb = texteDe(b, "date_bon");
  return ja != jb ? ja < jb : avantParNumero(a, b);
}

}  // namespace

std::string_view cleDe(EtatFactureDuTransporteur etat) {
  switch (etat) {
    case EtatFactureDuTransporteur::payee: return "payee";
    case EtatFactureDuTransporteur::payee_en_partie: return "payee_en_partie";
    case EtatFactureDuTransporteur::a_payer: return "a_payer";
    case EtatFactureDuTransporteur::a_controler: return "a_controler";
    case EtatFactureDuTransporteur::attend_un_retour: return "attend_un_retour";
    case EtatFactureDuTransporteur::en_desaccord: return "en_desaccord";
  }
  throw std::invalid_argument("état de facture inconnu");
}

// Differs from `cleDe` on one state only; the five others keep the same key in both sets.
std::string_view cleDeLaFacture(EtatFactureDuTransporteur etat) {
  return etat == EtatFactureDuTransporteur::attend_un_retour ? "bloquee" : cleDe(etat);
}

Json libellesEtatDeLaFacture() {
  Json libelles = Json::object();
  for (const EtatFactureDuTransporteur etat : ETATS) libelles[std::string(cleDeLaFacture(etat))] = libelleDe(etat);
  return libelles;
}

// The order of the tests is the precedence: paid, then disagreement, then part paid, then waiting
// for slips, then to pay or to check. A fully paid invoice thus reads as paid even with
// `desaccord_le` set, and a part payment on an unchecked invoice does not show as
// `payee_en_partie`.
EtatDeLaFactureLu etatFactureDuTransporteur(const Json& facture, const Json& bons, const Json& argent) {
  using E = EtatFactureDuTransporteur;
  EtatDeLaFactureLu lu{E::a_controler, {}};
  // Starts false without notes, so an empty invoice does not read as waiting. One returned slip is
  // enough to clear it: with three notes and one slip back, the invoice is not blocked, yet the
  // two others are still listed in `enAttente`.
  bool aucunRevenu = !bons.empty();
  for (const Json& bon : bons) {
    if (renseigne(bon, "retour_recu_le")) {
      aucunRevenu = false;
    } else if (const auto numero = entierOuNulDe(bon, "numero")) {
      // A note without a number still counts as not returned; it is only missing from this list.
      lu.enAttente.push_back(*numero);
    }
  }
  std::sort(lu.enAttente.begin(), lu.enAttente.end());
  const std::int64_t net = entierDe(argent, "net");
  const std::int64_t paye = entierDe(argent, "paye");
  const bool controlee = renseigne(facture, "controlee_le");
  // `paye > 0` keeps an unchecked invoice with nothing to pay from reading as paid. With a net of
  // -20 000 and nothing paid, it stays to be checked until `controlee_le` is set, then becomes
  // `payee`.
  if ((paye > 0 && paye >= net) || (controlee && net <= 0)) {
    lu.etat = E::payee;
  } else if (renseigne(facture, "desaccord_le")) {
    lu.etat = E::en_desaccord;
  } else if (controlee && paye > 0) {
    lu.etat = E::payee_en_partie;
  } else if (aucunRevenu) {
    lu.etat = E::attend_un_retour;
  } else {
    lu.etat = controlee ? E::a_payer : E::a_controler;
  }
  return lu;
}

// Matches the keys of `cleDe`: a row carrying `bloquee`, the screens' key, would be counted in
// neither list.
ResumeDesFacturesAControler resumeDesFacturesAControler(const Json& factures) {
  std::vector<std::string> aControler;
  std::vector<std::string> sansRetour;
  for (const Json& f : factures) {
    const std::string_view etat = texteDe(f, "etat");
    if (etat == cleDe(EtatFactureDuTransporteur::a_controler)) aControler.emplace_back(texteDe(f, "numero"));
    if (etat == cleDe(EtatFactureDuTransporteur::attend_un_retour)) sansRetour.emplace_back(texteDe(f, "numero"));
  }
  std::string texte = joindre(aControler);
  // The connector appears only when both lists have items, and the suffix is written once for the
  // whole second list: F-3, F-4 to check and F-7 waiting give "F-3, F-4, et F-7 sans bon de
  // retour", with a count of 3.
  if (!sansRetour.empty()) texte += (texte.empty() ? "" : std::string(PUIS)) + joindre(sansRetour) + std::string(SANS_BON_DE_RETOUR);
  return {static_cast<std::int64_t>(aControler.size() + sansRetour.size()), std::move(texte)};
}

Json bonsParFacture(const Json& factures, const Json& lignes, const Json& bons) {
  // Living notes by id, pointing into `bons`. A pointer set to null marks a note already placed on
  // an invoice, which is how the notes on no invoice are found at the end.
  std::map<std::string, const Json*, std::less<>> vivants;
  for (const Json& bon : bons) {
    if (!renseigne(bon, "annule_le")) vivants.emplace(std::string(texteDe(bon, "id")), &bon);
  }
  std::map<std::string, std::vector<Json>, std::less<>> parFacture;
  // Every invoice gets an entry, even without lines, so the `at` below always finds its list.
  for (const Json& f : factures) parFacture.emplace(std::string(texteDe(f, "id")), std::vector<Json>{});
  for (const Json& ligne : lignes) {
    const auto facture = parFacture.find(texteDe(ligne, "facture_id"));
    const auto bon = vivants.find(texteDe(ligne, "bon_livraison_id"));
    // Skips a line whose invoice is not in `factures`, whose note is cancelled or unknown, or
    // whose note an earlier line has already taken. The first line in the order of `lignes` wins.
    if (facture == parFacture.end() || bon == vivants.end() || bon->second == nullptr) continue;
    facture->second.push_back(*bon->second);
    bon->second = nullptr;  // carried: not among the notes on no invoice
  }
  // Sorts pointers so that the invoice rows are copied only once, into the result.
  std::vector<const Json*> triees;
  for (const Json& f : factures) triees.push_back(&f);
  std::stable_sort(triees.begin(), triees.end(), [](const Json* a, const Json* b) {
    const std::string_view ra = texteDe(*a, "recue_le");
    const std::string_view rb = texteDe(*b, "recue_le");
    return ra != rb ? ra > rb : texteDe(*a, "numero") > texteDe(*b, "numero");
  });
  Json rangees = Json::array();
  for (const Json* f : triees) {
    std::vector<Json>& siens = parFacture.at(std::string(texteDe(*f, "id")));
    std::stable_sort(siens.begin(), siens.end(), avantParJour);
    rangees.push_back({{"facture", *f}, {"bons", siens}});
  }
  std::vector<Json> sansFacture;
  for (const Json& bon : bons) {
    const auto vivant = vivants.find(texteDe(bon, "id"));
    if (vivant != vivants.end() && vivant->second != nullptr) sansFacture.push_back(bon);
  }
  // Swapping the arguments reverses both the day and the number: latest day first, highest number
  // first within it.
  std::stable_sort(sansFacture.begin(), sansFacture.end(), [](const Json& a, const Json& b) { return avantParJour(b, a); });
  return objet({{"factures", std::move(rangees)}, {"sansFacture", sansFacture}});
}

// The shared calculation receives null contre-plein litres because the price differs from note to
// note; the deduction is then added here line by line. This relies on `calcul.lignes` holding one
// entry per note, in the order of `bons`.
transport::CalculFacture calculerLaFactureRecue(const Json& bons, bool cleTva) {
  Json transportes = Json::array();
  for (const Json& bon : bons) {
    transportes.push_back({{"litres_bon", entierDe(bon, "quantite_litres")},
                           {"tarif_destination", entierDe(bon, "tarif_destination")},
                           {"contre_plein_litres", nullptr}});
  }
  transport::CalculFacture calcul = transport::calculerFacture(transportes, cleTva, 0);
  for (std::size_t i = 0; i < bons.size(); ++i) {
    const std::int64_t litres = entierDe(bons[i], "contre_plein_litres");
    calcul.lignes[i].contrePlein = socle::montantFrancs(litres, entierDe(bons[i], "prix_contre_plein"));
    calcul.contrePlein += calcul.lignes[i].contrePlein;
    calcul.contrePleinLitres += litres;
  }
  // Computed again because the contre-plein was not known to the shared calculation. With a total
  // of 5 000 000, a retenue of 50 000 and a contre-plein of 1 170 000, 3 780 000 remains.
  calcul.aRecevoir = calcul.total - calcul.retenue - calcul.contrePlein;
  return calcul;
}

std::string_view cleDe(ControleDeLaLigne controle) {
  switch (controle) {
    case ControleDeLaLigne::conforme: return "conforme";
    case ControleDeLaLigne::a_verifier: return "a_verifier";
    case ControleDeLaLigne::ecart_de_litres: return "ecart_de_litres";
    case ControleDeLaLigne::retour_non_recu: return "retour_non_recu";
  }
  throw std::invalid_argument("contrôle de ligne inconnu");
}

// A missing slip is reported before the litres are looked at, so it hides a gap. A gap in turn
// outranks the check: 30 000 L invoiced against 29 800 L on the note stays `ecart_de_litres` on a
// checked invoice.
ControleDeLaLigne controleDeLaLigne(const Json& ligne, const Json& bon, bool factureControlee) {
  if (!renseigne(bon, "retour_recu_le")) return ControleDeLaLigne::retour_non_recu;
  if (entierDe(ligne, "litres_factures") != entierDe(bon, "quantite_litres")) return ControleDeLaLigne::ecart_de_litres;
  return factureControlee ? ControleDeLaLigne::conforme : ControleDeLaLigne::a_verifier;
}

ComparaisonDuMontant comparerAuMontantAnnonce(std::optional<std::int64_t> annonce, std::int64_t net,
                                              std::string_view etat) {
  using Etat = ComparaisonDuMontant::Etat;
  // A gap wins over the state. Announced 3 800 000 against a net of 3 780 000 gives 20 000; the
  // result is negative when the carrier announces less. Without an announced amount, the state
  // alone decides.
  if (annonce && *annonce != net) return {Etat::ecart, *annonce - net};
  // Has to stay the same text as the key `cleDeLaFacture` gives to `attend_un_retour`.
  if (etat == "bloquee") return {Etat::en_attente, 0};
  if (etat == cleDe(EtatFactureDuTransporteur::a_controler)) return {Etat::meme_montant, 0};
  return {Etat::conforme, 0};
}

bool montantAnnonceValide(const Json& montant) { return estEntierPositif(montant); }

// The sign of the argument is dropped, so 500 and -500 read alike, as a deduction, and no second
// sign can appear.
std::string moins(std::int64_t montant) {
  return montant == 0 ? "0" : std::string(socle::SIGNE_MOINS) + socle::formaterEntier(montant < 0 ? -montant : montant);
}

std::string detailDuContrePlein(const Json& bons) {
  std::string detail;
  for (const Json& bon : bons) {
    const std::int64_t litres = entierDe(bon, "contre_plein_litres");
    if (litres <= 0) continue;
    // A fresh copy of the template for each note; the replacements below then work on one
    // another's result.
    std::string texte(CONTRE_PLEIN_DU_BON);
    texte = remplacer(texte, "{numéro complet}", texteDe(bon, "numeroComplet"));
    texte = remplacer(texte, "{litres}", socle::formaterLitres(litres));
    texte = remplacer(texte, "{prix}", socle::formaterParLitre(entierDe(bon, "prix_contre_plein")));
    detail += (detail.empty() ? "" : " ; ") + texte;
  }
  return detail.empty() ? std::string(AUCUN_CONTRE_PLEIN) : detail;
}

std::string nomDuClientSurLaLigne(const Json& bon) {
  const std::string_view nom = renseigne(bon, "station_nom") ? texteDe(bon, "station_nom") : texteDe(bon, "client_nom");
  // Length is counted in characters because `size()` counts bytes, and an "é" takes two in UTF-8.
  // The view points into `bon`, hence the copy on return.
  return socle::unicode::longueur(nom) > NOM_LONG ? nomCourt(nom) : std::string(nom);
}

Json enJson(const EtatDeLaFactureLu& etat) { return {{"etat", cleDe(etat.etat)}, {"enAttente", etat.enAttente}}; }

Json enJson(const ComparaisonDuMontant& c) {
  using Etat = ComparaisonDuMontant::Etat;
  switch (c.etat) {
    case Etat::conforme: return {{"etat", "conforme"}};
    case Etat::meme_montant: return {{"etat", "meme_montant"}};
    case Etat::en_attente: return {{"etat", "en_attente"}};
    case Etat::ecart: return {{"etat", "ecart"}, {"ecart", c.ecart}};
  }
  // A value outside the enum gives JSON null here, where `cleDe` throws.
  return nullptr;
}

}  // namespace ambrelune::marketeur
