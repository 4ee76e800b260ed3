/*
 * Opens a printer on any spooler and drives it through the steps of one raw document, answering
 * with a fixed sentence for the step that failed. Testing readiness and printing both go through
 * the same opening function, so they choose the printer by the same rule.
 */
#include "imprimante/impression_brute.h"

#include <utility>

namespace ambrelune::hote {

std::string imprimanteQuiNeRepondPas(std::string_view nom) {
  constexpr std::string_view marque = "{nom}";
  std::string texte(IMPRIMANTE_NE_REPOND_PAS);
  // The template must keep its marker: without it, find gives npos and replace throws
  // std::out_of_range.
  return texte.replace(texte.find(marque), marque.size(), nom);
}

Ouverture ouvrir_l_imprimante(Spouleur& spouleur, const std::optional<std::string>& imprimante) {
  const std::optional<std::string> nom =
      imprimante && !imprimante->empty() ? imprimante : spouleur.imprimanteParDefaut();
  // A default printer that is missing or has an empty name stops here, before the spooler is asked
  // to open anything.
  if (!nom || nom->empty()) return {nullptr, std::string(AUCUNE_IMPRIMANTE)};
  std::unique_ptr<ImprimanteOuverte> ouverte = spouleur.ouvrir(*nom);
  if (!ouverte) return {nullptr, imprimanteQuiNeRepondPas(*nom)};
  return {std::move(ouverte), {}};
}

std::optional<std::string> imprimer_en_brut(Spouleur& spouleur, const std::optional<std::string>& imprimante,
                                            std::span<const std::uint8_t> octets) {
  const Ouverture ouverture = ouvrir_l_imprimante(spouleur, imprimante);
  if (!ouverture.imprimante) return ouverture.erreur;
  ImprimanteOuverte& ouverte = *ouverture.imprimante;  // closed when `ouverture` goes, after every step
  if (!ouverte.commencerLeDocument(NOM_DU_DOCUMENT)) return std::string(DOCUMENT_REFUSE);
  if (!ouverte.commencerLaPage()) {
    // The document has already been started, so it is ended before leaving; the answer stays the
    // page's refusal, whatever this call returns.
    ouverte.finirLeDocument();
    return std::string(PAGE_REFUSEE);
  }
  // A short write is remembered rather than returned at once, so the page and the document are
  // still ended.
  const bool toutEcrit = ouverte.ecrire(octets) == octets.size();
  ouverte.finirLaPage();
  // The end of the document is checked too: only a document the spooler took whole counts as printed.
  const bool documentPris = ouverte.finirLeDocument();
  if (!toutEcrit || !documentPris) return std::string(IMPRESSION_INTERROMPUE);
  return std::nullopt;
}

bool imprimantePrete(Spouleur& spouleur, const std::optional<std::string>& imprimante) {
  // The temporary holds the printer until the comparison is made, then its destructor closes it;
  // the error sentence is dropped.
  return ouvrir_l_imprimante(spouleur, imprimante).imprimante != nullptr;
}

std::optional<std::string> imprimer(Spouleur& spouleur, std::span<const std::uint8_t> octets,
                                    const std::optional<std::string>& imprimante) {
  if (octets.empty()) return std::string(RIEN_A_IMPRIMER);
  return imprimer_en_brut(spouleur, imprimante, octets);
}

}  // namespace ambrelune::hote
