/*
 * Turns the state of a supply file into the lines its card shows, one array per step.
 * `lignesDesEtapes` walks the states in `etapes`, and `lignesDeLEtape` sends each to the builder
 * of its state: done, to come, to enter or missing. The builders fill a `Ligne`, which `enJson`
 * turns into an object with the same seven keys whatever the step. Small texts are put together
 * from optional parts, so a missing column removes its words without leaving a stray separator.
 */
#include "marketeur/receptions/lignes_des_etapes.h"

#include <array>
#include <string_view>
#include <vector>

#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/tonnes.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PRETENTION_ENVOYEE = "Prétention envoyée à la SONAP";
// The joining pieces hold their own spaces, so the code that concatenates them adds none.
constexpr std::string_view LE = "le ";
constexpr std::string_view T_ET = " t · ";
constexpr std::string_view QUANTITE_VALIDEE = "Quantité validée";
constexpr std::string_view UNE_TONNE = "1 t = ";
constexpr std::string_view L = " L";
constexpr std::string_view POINT_MEDIAN = " · ";
constexpr std::string_view APRES_LA_PRETENTION = "après la prétention";
constexpr std::string_view PROFORMA = "Proforma";
constexpr std::string_view DU = " du ";
constexpr std::string_view T_FOIS = " t × ";
constexpr std::string_view FOIS = " × ";
constexpr std::string_view POUR = "pour ";
constexpr std::string_view VIRGULE = ", ";
constexpr std::string_view GNF = " GNF";
constexpr std::string_view APRES_LA_VALIDATION = "après la validation";
constexpr std::string_view GARANTIE_OBTENUE = "Garantie obtenue";
constexpr std::string_view OBTENUE_LE = "obtenue le ";
constexpr std::string_view MONTANT_DE_LA_PROFORMA = "montant de la proforma";
constexpr std::string_view OBTENUE = "Obtenue";
constexpr std::string_view GARANTIE = "Garantie";
constexpr std::string_view MONTANT_BANQUE_DATE = "montant, banque, date";
constexpr std::string_view APRES_LA_PROFORMA = "après la proforma";
constexpr std::string_view GARANTIE_REMISE = "Garantie remise à la SONAP";
constexpr std::string_view APRES_LA_GARANTIE = "après la garantie";
constexpr std::string_view PAS_SAISIE = "pas saisie";
constexpr std::string_view A_VENIR = "à venir";
constexpr std::string_view REMISE = "Remise";
constexpr std::string_view BATEAU_ARRIVE = "Bateau arrivé, sommiers reçus";
constexpr std::string_view AUTRE_BATEAU = "Autre bateau, sommiers reçus";
constexpr std::string_view LE_BATEAU_ET_SES_SOMMIERS = "Le bateau, sa date et les sommiers ";
constexpr std::string_view SAISIS_A_L_ARRIVEE = "saisis à l'arrivée du bateau";
constexpr std::string_view PAS_SAISI = "pas saisi";

// The title of each step's line while it is to enter or missing.
constexpr std::array<std::string_view, NOMBRE_ETAPES_DOSSIER - 1> TITRES = {
    PRETENTION_ENVOYEE, QUANTITE_VALIDEE, PROFORMA, GARANTIE_OBTENUE, GARANTIE_REMISE};

using Texte = std::optional<std::string>;

// The defaults let a builder name just the fields it uses; the others come out as null, or false
// for `gris`. `titre` is a view, so it must point to text that outlives the line, such as the
// constants above.
struct Ligne {
  std::string_view titre;
  Texte petit{};
  Texte valeur{};
  Json pastille{};
  Texte droite{};
  bool gris = false;
  Json geste{};
};

// `titre` is for a title composed at run time, which the view in `Ligne` could not own; when it is
// not empty it replaces `l.titre`.
Json enJson(const Ligne& l, std::string titre = {}) {
  const auto ouNul = [](const Texte& t) { return t ? Json(*t) : Json(); };
  return {{"titre", titre.empty() ? std::string(l.titre) : std::move(titre)},
          {"petit", ouNul(l.petit)},
          {"valeur", ouNul(l.valeur)},
          {"pastille", l.pastille},
          {"droite", ouNul(l.droite)},
          {"gris", l.gris},
          {"geste", l.geste}};
}

Ligne grise(std::string_view titre, std::string_view droite, Texte petit = std::nullopt) {
  return {.titre = titre, .petit = std::move(petit), .droite = std::string(droite), .gris = true};
}

Json pastilleCochee(std::string_view texte) { return {{"texte", texte}, {"ton", "ok"}, {"icone", "coche"}}; }

// Null when the column is not filled in, so that `joints` can skip it.
Texte jour(const Json& ligne, std::string_view colonne) {
  return renseigne(ligne, colonne) ? Texte(std::string(LE) + socle::formaterDate(texteDe(ligne, colonne)))
                                   : std::nullopt;
}

// The present parts, joined; none gives null.
Texte joints(const std::vector<Texte>& parts, std::string_view entre) {
  std::string texte;
  for (const Texte& p : parts) {
    // An absent part is skipped before the separator is added: a null paper followed by "pour le
    // gasoil" gives "pour le gasoil", with no leading comma.
    if (!p) continue;
    if (!texte.empty()) texte += entre;
    texte += *p;
  }
  return texte.empty() ? std::nullopt : Texte(texte);
}

std::string montant(std::int64_t francs) { return socle::formaterEntier(francs) + std::string(GNF); }

// The litres are worked out from the product's own `litres_par_tonne`, not read from the file: 100
// t at 1148 L per tonne shows 114800 L beside the tonnes. A column that is not a number gives
// null, hence a line without value.
Texte tonnes(const Json& vu, std::string_view colonne) {
  const Json& t = socle::valeurDe(vu.at("dossier"), colonne);
  if (!t.is_number()) return std::nullopt;
  const double valeur = t.get<double>();
  const std::int64_t litres = referentiels::litresDepuisTonnes(valeur, entierDe(vu.at("produit"), "litres_par_tonne"));
  return formaterTonnes(valeur) + std::string(T_ET) + socle::formaterLitres(litres);
}

// The paper covers the whole request, not this file alone.
bool deLaDemande(const Json& piece) {
  // A paper tied to a file belongs to that file even if it also names a request. The test on the
  // object comes first because the paper may be null.
  return piece.is_object() && !renseigne(piece, "dossier_id") && renseigne(piece, "demande_id");
}

Texte pourLaDemande(const Json& piece, const ContexteDesEtapes& c) {
  return deLaDemande(piece) ? Texte(std::string(POUR) + c.produits) : std::nullopt;
}

// Says where the proforma's amount comes from: its number and date if it has a number, else the
// calculation behind the amount when the figures are known. The products covered are added after
// either one, or stand alone.
Texte petitDeLaProforma(const Json& vu, const ContexteDesEtapes& c) {
  const Json& proforma = vu.at("proforma");
  Texte papier;
  if (proforma.is_object() && renseigne(proforma, "numero")) {
    papier = std::string(texteDe(proforma, "numero"));
    // The date follows a number and is not shown by itself; without a number `papier` stays empty
    // and the calculation below is tried.
    if (renseigne(proforma, "proforma_le"))
      *papier += std::string(DU) + socle::formaterDate(texteDe(proforma, "proforma_le"));
  }
  const Json& validees = socle::valeurDe(vu.at("dossier"), "validee_tonnes");
  // Needs both the validated tonnes and the litre price. 100 t at 1148 L per tonne and 12000
  // francs per litre are written as the three factors, tonnes × litres × francs, without the
  // product.
  if (!papier && validees.is_number() && c.francsParLitre) {
    papier = formaterTonnes(validees.get<double>()) + std::string(T_FOIS) +
             socle::formaterEntier(entierDe(vu.at("produit"), "litres_par_tonne")) + std::string(FOIS) +
             socle::formaterEntier(*c.francsParLitre);
  }
  return joints({papier, pourLaDemande(proforma, c)}, VIRGULE);
}

Texte petitDeLaGarantie(const Json& garantie, const ContexteDesEtapes& c) {
  const Texte pour = pourLaDemande(garantie, c);
  const Texte banque = renseigne(garantie, "banque") ? Texte(std::string(texteDe(garantie, "banque"))) : std::nullopt;
  const Texte obtenue = renseigne(garantie, "obtenue_le")
                            ? Texte(std::string(OBTENUE_LE) + socle::formaterDate(texteDe(garantie, "obtenue_le")))
                            : std::nullopt;
  // With no bank, date or request to show, a fixed text replaces the list; otherwise the amount
  // opens it and the known details follow.
  if (!banque && !obtenue && !pour) return std::string(MONTANT_DE_LA_PROFORMA);
  return joints({montant(entierDe(garantie, "montant")), banque, obtenue, pour}, VIRGULE);
}

// The lines of a done step.
Json faite(std::size_t etape, const Json& vu, const ContexteDesEtapes& c) {
  // The papers are tested with `is_object()` in the cases below because a step can be marked done
  // while its paper is null; the line then keeps its title and loses the details.
  const Json& dossier = vu.at("dossier");
  switch (etape) {
    case 0:
      return Json::array({enJson({.titre = PRETENTION_ENVOYEE,
                                  .petit = jour(dossier, "pretention_le"),
                                  .valeur = tonnes(vu, "pretention_tonnes")})});
    case 1: {
      // The conversion of one tonne is added once the file has at least one reception; before that
      // the small text is the validation date alone.
      const Texte uneTonne =
          vu.at("receptions").empty()
              ? std::nullopt
              : Texte(std::string(UNE_TONNE) + socle::formaterEntier(entierDe(vu.at("produit"), "litres_par_tonne")) +
                      std::string(L));
      return Json::array({enJson({.titre = QUANTITE_VALIDEE,
                                  .petit = joints({jour(dossier, "validee_le"), uneTonne}, POINT_MEDIAN),
                                  .valeur = tonnes(vu, "validee_tonnes")})});
    }
    case 2: {
      const Json& proforma = vu.at("proforma");
      return Json::array(
          {enJson({.titre = PROFORMA,
                   .petit = petitDeLaProforma(vu, c),
                   .valeur = proforma.is_object() ? Texte(montant(entierDe(proforma, "montant"))) : std::nullopt})});
    }
    case 3: {
      const Json& garantie = vu.at("garantie");
      return Json::array({enJson({.titre = GARANTIE_OBTENUE,
                                  .petit = garantie.is_object() ? petitDeLaGarantie(garantie, c) : std::nullopt,
                                  .pastille = pastilleCochee(OBTENUE)})});
    }
    case 4: {
      const Json& garantie = vu.at("garantie");
      return Json::array({enJson({.titre = GARANTIE_REMISE,
                                  .petit = garantie.is_object() ? jour(garantie, "remise_le") : std::nullopt,
                                  .pastille = pastilleCochee(REMISE)})});
    }
    default: {
      // One line per reception, in their stored order. `lignes` is still empty for the first ship,
      // which gives it the main title; the following ones are titled as another ship.
      Json lignes = Json::array();
      for (const Json& r : vu.at("receptions")) {
        lignes.push_back(
            enJson({.titre = lignes.empty() ? BATEAU_ARRIVE : AUTRE_BATEAU,
                    .petit = std::string(texteDe(r, "bateau")),
                    .valeur = renseigne(r, "arrivee_le") ? Texte(socle::formaterDate(texteDe(r, "arrivee_le")))
                                                         : std::nullopt}));
      }
      return lignes;
    }
  }
}

// The lines of a step to come.
Json aVenir(std::size_t etape, const Json& vu, const ContexteDesEtapes& c) {
  switch (etape) {
    case 0:
      // The first step has no earlier step to wait for, so it has no line to come.
      return Json::array();
    case 1:
      return Json::array({enJson(grise(QUANTITE_VALIDEE, APRES_LA_PRETENTION))});
    case 2:
      return Json::array({enJson(grise(PROFORMA, APRES_LA_VALIDATION))});
    case 3:
      return Json::array({enJson(grise(GARANTIE, APRES_LA_PROFORMA, std::string(MONTANT_BANQUE_DATE)))});
    case 4:
      return Json::array({enJson(grise(GARANTIE_REMISE, A_VENIR))});
    default: {
      // The example is offered from two passed steps on, and only if the context says another
      // file's arrival can be shown. With one passed step the line says "à venir" instead.
      const bool exemple = entierDe(vu, "franchies") >= 2 && c.exemple;
      Ligne bateau{.titre = {}, .petit = std::string(SAISIS_A_L_ARRIVEE), .gris = true};
      if (exemple) {
        bateau.geste = "exemple";
      } else {
        bateau.droite = std::string(A_VENIR);
      }
      // The title ends with the product: "de gasoil" in `du` gives "Le bateau, sa date et les
      // sommiers de gasoil". It goes through the second argument because it is built here.
      return Json::array({enJson(bateau, std::string(LE_BATEAU_ET_SES_SOMMIERS) + c.du)});
    }
  }
}

Json lignesDeLEtape(std::size_t etape, std::string_view etat, const Json& vu, const ContexteDesEtapes& c) {
  // Done and to come are settled first, as they cover the ship's step too. What remains is indexed
  // in `TITRES`, which has no entry for that step, so the bound check must stay ahead of the
  // lookups.
  if (etat == cleDe(EtatEtape::faite)) return faite(etape, vu, c);
  if (etat == cleDe(EtatEtape::a_venir)) return aVenir(etape, vu, c);
  if (etape >= TITRES.size()) return Json::array();  // the ship's step is never to enter nor missing
  if (etat == cleDe(EtatEtape::a_saisir)) {
    return Json::array({enJson({.titre = TITRES[etape], .droite = std::string(PAS_SAISI), .geste = "formulaire"})});
  }
  // Step 4, the handing over, gets no gesture when it is missing: its small text points to the
  // guarantee, which comes before it. The other missing steps offer "completer".
  if (etape == 4) return Json::array({enJson(grise(GARANTIE_REMISE, PAS_SAISIE, std::string(APRES_LA_GARANTIE)))});
  return Json::array(
      {enJson({.titre = TITRES[etape], .droite = std::string(PAS_SAISI), .gris = true, .geste = "completer"})});
}

}  // namespace

Json lignesDesEtapes(const Json& vu, const ContexteDesEtapes& contexte) {
  Json etapes = Json::array();
  const Json& etats = vu.at("etapes");
  for (std::size_t etape = 0; etape < etats.size(); ++etape) {
    // The position in `etapes` is the step's number, and each step pushes an array even when it
    // has no line, so the result keeps the same indexes.
    etapes.push_back(lignesDeLEtape(etape, etats.at(etape).get_ref<const std::string&>(), vu, contexte));
  }
  return etapes;
}

}  // namespace ambrelune::marketeur
