// The check of one line of a file of received invoices: an invoice already there is left as it is; one
// with a payment date comes in paid, and needs no delay.
#include <optional>

#include "socle/lire_ligne.h"
#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/reprise/lignes_de_reprise.h"
#include "marketeur/reprise/valeurs_du_fichier.h"
#include "marketeur/verifications.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SANS_EMETTEUR = "(sans émetteur)";
constexpr std::string_view DELAI_VIDE = "Délai vide : écrivez le délai de paiement écrit sur la facture, en jours.";
constexpr std::string_view PAIEMENT_ILLISIBLE =
    "La date de paiement « {date} » n'est pas lisible : écrivez-la comme 05/01/2026.";
constexpr std::string_view PAIEMENT_AVANT_LA_FACTURE =
    "La date de paiement « {date} » vient avant la date de la facture : une facture se paie le jour de sa date ou "
    "après.";

}  // namespace

VerdictDeLigne controlerUneFacture(const ValeursDeLaLigne& v, const IndexDeLaReprise& index) {
  const std::string emetteur = emetteurNormal(v["emetteur"]);
  const std::string_view numero = v["numero"];
  // Trimming drops the blank left at the end when the number is empty.
  const std::string reference(
      socle::unicode::rogner((emetteur.empty() ? std::string(SANS_EMETTEUR) : emetteur) + " " + std::string(numero)));
  // Must be built the same way as the entries of facturesExistantes, or an invoice already there
  // would not be recognised.
  const std::string cle = emetteur + "|" + std::string(numero);
  if (index.connu.facturesExistantes.contains(cle)) return dejaLa(reference);

  const auto date = dateDuFichier(v["date"]);
  const auto montant = entierDuFichier(v["montant"]);
  const std::string_view payeeEcrite = v["payee"];
  std::optional<std::int64_t> delai = entierDuFichier(v["delai"]);
  // Applies to an empty delay only: with a payment date, an empty cell gives 0, while an
  // unreadable one stays null for the check below.
  if (v["delai"].empty() && !payeeEcrite.empty()) delai = 0;
  const Json saisie = {{"emetteur", texteOuNul(emetteur)}, {"numero", texteOuNul(numero)},
                       {"datee_du", date ? Json(*date) : Json(nullptr)},
                       {"montant", montant ? Json(*montant) : Json(nullptr)},
                       {"delai_jours", delai ? Json(*delai) : Json(nullptr)}};
  // The date, amount and delay are dereferenced further down, so problemesDeLaFacture has to
  // report each of them when it is null.
  if (const auto problemes = problemesDeLaFacture(saisie); !problemes.empty()) {
    const socle::Refus& premier = problemes.front();
    // Only the first problem is shown. When it is the delay and the cell was empty, a message made
    // for the file replaces the general one.
    const bool delaiVide = premier.champ == "delai_jours" && v["delai"].empty();
    return refusee(reference, delaiVide ? std::string(DELAI_VIDE) : premier.message);
  }
  std::optional<std::string> payee;
  if (!payeeEcrite.empty()) {
    payee = dateDuFichier(payeeEcrite);
    if (!payee) return refusee(reference, remplacer(PAIEMENT_ILLISIBLE, "{date}", payeeEcrite));
    // Compares the dates as texts, which follows the calendar as long as dateDuFichier writes
    // year, month and day in that order at a fixed width. Payment on the invoice's own day passes.
    if (*payee < *date) return refusee(reference, remplacer(PAIEMENT_AVANT_LA_FACTURE, "{date}", payeeEcrite));
  }

  Json d = Json::object();
  d["emetteur"] = emetteur;
  d["numero"] = numero;
  d["objet"] = texteOuNul(v["objet"]);
  d["datee_du"] = *date;
  d["montant"] = *montant;
  d["delai_jours"] = *delai;
  d["payee_le"] = payee ? Json(*payee) : Json(nullptr);
  return prete(reference, cle, std::move(d));
}

}  // namespace ambrelune::marketeur
