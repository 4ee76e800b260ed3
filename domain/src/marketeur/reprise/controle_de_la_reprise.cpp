/*
 * Sorts the rows of a parsed file into ready, refused and already present, and builds the texts
 * and JSON that report the result. Each non-blank row becomes field values through the column
 * mapping, goes to the checker of its kind, and its verdict is filed under its line number. A row
 * that passes its own check can still be refused here, because a repeated key shows only when rows
 * are compared. A separate pass collects the client and carrier names that match no record. Both
 * passes build an index over `connu`, which must stay alive and unchanged meanwhile.
 */
#include "marketeur/reprise/controle_de_la_reprise.h"

#include <algorithm>
#include <unordered_map>

#include "socle/lire_ligne.h"
#include "marketeur/reprise/lignes_de_reprise.h"
#include "marketeur/reprise/normaliser.h"
#include "marketeur/verifications.h"
#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

// In these four texts {n} is the line of the first ready row with the same key; controlerLaReprise
// replaces it, so the marker must stay spelled alike on both sides.
constexpr std::string_view DOUBLON_BON = "Même numéro qu'à la ligne {n} : le bon de livraison n'est repris qu'une fois.";
constexpr std::string_view DOUBLON_FACTURE =
    "Même émetteur et même numéro qu'à la ligne {n} : la facture n'est reprise qu'une fois.";
constexpr std::string_view DOUBLON_CLIENT = "Même nom qu'à la ligne {n} : le client n'est repris qu'une fois.";
constexpr std::string_view DOUBLON_TRANSPORTEUR = "Même nom qu'à la ligne {n} : le transporteur n'est repris qu'une fois.";

std::string_view doublon(SorteDeReprise sorte) {
  switch (sorte) {
    case SorteDeReprise::bons: return DOUBLON_BON;
    case SorteDeReprise::factures: return DOUBLON_FACTURE;
    case SorteDeReprise::clients: return DOUBLON_CLIENT;
    case SorteDeReprise::fournisseurs: return DOUBLON_TRANSPORTEUR;
  }
  return {};
}

VerdictDeLigne controlerUneLigne(SorteDeReprise sorte, const ValeursDeLaLigne& v, const IndexDeLaReprise& index) {
  switch (sorte) {
    case SorteDeReprise::bons: return controlerUnBon(v, index);
    case SorteDeReprise::factures: return controlerUneFacture(v, index);
    case SorteDeReprise::clients: return controlerUnClient(v, index);
    case SorteDeReprise::fournisseurs: return controlerUnTransporteur(v, index);
  }
  // Reached only when `sorte` holds none of the four values above: the row is then refused, with
  // an empty reference and reason, rather than let through.
  return refusee({}, {});
}

// A row without a single cell counts as blank too, since all_of is true on an empty range.
bool estBlanche(const std::vector<std::string>& ligne) {
  return std::all_of(ligne.begin(), ligne.end(),
                     [](const std::string& cellule) { return socle::unicode::rogner(cellule).empty(); });
}

// The trimmed cell of the column that feeds `champ`, "" when none does or the row is shorter.
std::string_view celluleDu(const std::vector<std::string>& ligne, const Correspondance& correspondance,
                           std::string_view champ) {
  // Stops at the shorter of the mapping and the row, so a row cut short is never read past its
  // end. A column mapped to no field never equals `champ`, and when two columns feed the same
  // field the leftmost answers.
  for (std::size_t i = 0; i < correspondance.size() && i < ligne.size(); ++i) {
    if (correspondance[i] == champ) return socle::unicode::rogner(ligne[i]);
  }
  return {};
}

ValeursDeLaLigne valeursDe(const std::vector<std::string>& ligne, const Correspondance& correspondance) {
  ValeursDeLaLigne valeurs;
  for (std::size_t i = 0; i < correspondance.size() && i < ligne.size(); ++i) {
    // The leftmost column of a field wins, as in celluleDu, so the name listed for matching and
    // the name checked come from the same cell.
    if (correspondance[i] && !valeurs.contient(*correspondance[i])) {
      valeurs.poser(*correspondance[i], std::string(socle::unicode::rogner(ligne[i])));
    }
  }
  return valeurs;
}

// Notes a name of line `numero`, or counts one more line for it.
void noter(std::vector<NomInconnu>& noms, std::unordered_map<std::string, std::size_t>& rangs, std::string_view nom,
           std::string cle, std::int64_t numero, std::string_view destination) {
  // `rangs` holds positions in `noms` rather than pointers, because push_back may move the
  // elements. The key is copied into the table here, which is why `cle` can still be moved into
  // the record below.
  const auto [rang, nouveau] = rangs.try_emplace(cle, noms.size());
  if (nouveau) {
    NomInconnu inconnu{std::string(nom), std::move(cle), 0, numero, std::nullopt};
    if (!destination.empty()) inconnu.destination = std::string(destination);
    noms.push_back(std::move(inconnu));
  }
  ++noms[rang->second].lignes;
}

Json enJson(const NomInconnu& n) {
  Json j = {{"nom", n.nom}, {"cle", n.cle}, {"lignes", n.lignes}, {"premiereLigne", n.premiereLigne}};
  // The key is left out, not written as null, when there is no destination, which is the case of
  // every carrier.
  if (n.destination) j["destination"] = *n.destination;
  return j;
}

}  // namespace

Json texteOuNul(std::string_view texte) { return texte.empty() ? Json(nullptr) : Json(std::string(texte)); }

VerdictDeLigne refusee(std::string reference, std::string raison) {
  return {VerdictDeLigne::Issue::refusee, std::move(reference), std::move(raison), {}, nullptr};
}

VerdictDeLigne dejaLa(std::string reference) {
  return {VerdictDeLigne::Issue::deja, std::move(reference), {}, {}, nullptr};
}

// Only a ready verdict carries a key; controlerLaReprise needs it to find repeats inside the file.
VerdictDeLigne prete(std::string reference, std::string cle, Json donnees) {
  return {VerdictDeLigne::Issue::prete, std::move(reference), {}, std::move(cle), std::move(donnees)};
}

NomsAFaireCorrespondre nomsAFaireCorrespondre(const LignesDuFichier& fichier, const Correspondance& correspondance,
                                             const ConnuPourLaReprise& connu) {
  const IndexDeLaReprise index(connu);
  NomsAFaireCorrespondre noms;
  std::unordered_map<std::string, std::size_t> rangsDesClients, rangsDesTransporteurs;
  for (std::size_t rang = 1; rang < fichier.size(); ++rang) {
    const std::vector<std::string>& ligne = fichier[rang];
    const auto numero = static_cast<std::int64_t>(rang + 1);
    if (const std::string_view client = celluleDu(ligne, correspondance, "client"); !client.empty()) {
      std::string cle = normaliser(client);
      // Makes the same look-ups by name as trouverLeClient does before it turns to the user's
      // choices. Those choices are not consulted here, so a name already matched is still listed
      // when the list is built again.
      if (!index.clientNomme(cle) && !index.stationNommee(cle)) {
        noter(noms.clients, rangsDesClients, client, std::move(cle), numero,
              celluleDu(ligne, correspondance, "destination"));
      }
    }
    if (const std::string_view transporteur = celluleDu(ligne, correspondance, "transporteur"); !transporteur.empty()) {
      std::string cle = normaliser(transporteur);
      if (!index.transporteurNomme(cle)) noter(noms.transporteurs, rangsDesTransporteurs, transporteur, std::move(cle), numero, {});
    }
  }
  return noms;
}

CompteRendu controlerLaReprise(SorteDeReprise sorte, const LignesDuFichier& fichier,
                               const Correspondance& correspondance, const ConnuPourLaReprise& connu) {
  const IndexDeLaReprise index(connu);
  CompteRendu compte;
  std::unordered_map<std::string, std::int64_t> lignesDesCles;
  for (std::size_t rang = 1; rang < fichier.size(); ++rang) {
    const std::vector<std::string>& ligne = fichier[rang];
    if (estBlanche(ligne)) continue;
    const auto numero = static_cast<std::int64_t>(rang + 1);
    ++compte.lues;
    VerdictDeLigne verdict = controlerUneLigne(sorte, valeursDe(ligne, correspondance), index);
    switch (verdict.issue) {
      case VerdictDeLigne::Issue::deja:
        compte.deja.push_back({numero, std::move(verdict.reference)});
        break;
      case VerdictDeLigne::Issue::refusee:
        compte.refusees.push_back({numero, std::move(verdict.reference), std::move(verdict.raison)});
        break;
      case VerdictDeLigne::Issue::prete:
        if (const auto [premiere, nouvelle] = lignesDesCles.try_emplace(verdict.cle, numero); !nouvelle) {
          compte.refusees.push_back({numero, std::move(verdict.reference),
                                     remplacer(doublon(sorte), "{n}", std::to_string(premiere->second))});
        } else {
          compte.pretes.push_back({numero, std::move(verdict.reference), std::move(verdict.donnees)});
        }
        break;
    }
  }
  return compte;
}

std::string libelleDeLImport(SorteDeReprise sorte, std::int64_t pretes) {
  std::string_view un, plusieurs;
  switch (sorte) {
    case SorteDeReprise::bons: un = "le bon de livraison", plusieurs = "bons de livraison"; break;
    case SorteDeReprise::factures: un = "la facture", plusieurs = "factures"; break;
    case SorteDeReprise::clients: un = "le client", plusieurs = "clients"; break;
    case SorteDeReprise::fournisseurs: un = "le transporteur", plusieurs = "transporteurs"; break;
  }
  if (pretes == 1) return "Importer " + std::string(un);
  // A negative count reads like zero: the plural without a number.
  if (pretes <= 0) return "Importer les " + std::string(plusieurs);
  return "Importer les " + socle::formaterEntier(pretes) + " " + std::string(plusieurs);
}

std::string phraseDejaDansAmbrelune(std::int64_t lignes) {
  // The participle follows French agreement: singular for 0 and 1, plural from 2.
  return socle::pluriel(lignes, "ligne") + " déjà dans Ambrelune, " + (lignes > 1 ? "laissées" : "laissée") +
         " de côté.";
}

Json enJson(const NomsAFaireCorrespondre& noms) {
  Json clients = Json::array(), transporteurs = Json::array();
  for (const NomInconnu& n : noms.clients) clients.push_back(enJson(n));
  for (const NomInconnu& n : noms.transporteurs) transporteurs.push_back(enJson(n));
  return {{"clients", std::move(clients)}, {"transporteurs", std::move(transporteurs)}};
}

// Each non-blank row lands in exactly one of the three lists, so `lues` equals the sum of their
// sizes.
Json enJson(const CompteRendu& c) {
  Json pretes = Json::array(), refusees = Json::array(), deja = Json::array();
  for (const LignePrete& l : c.pretes) pretes.push_back({{"ligne", l.ligne}, {"reference", l.reference}, {"donnees", l.donnees}});
  for (const LigneRefusee& l : c.refusees) {
    refusees.push_back({{"ligne", l.ligne}, {"reference", l.reference}, {"raison", l.raison}});
  }
  for (const LigneDejaLa& l : c.deja) deja.push_back({{"ligne", l.ligne}, {"reference", l.reference}});
  return {{"lues", c.lues}, {"pretes", std::move(pretes)}, {"refusees", std::move(refusees)}, {"deja", std::move(deja)}};
}

}  // namespace ambrelune::marketeur
