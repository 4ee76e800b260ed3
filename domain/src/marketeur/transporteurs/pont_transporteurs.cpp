// The carriers and their invoices over the bridge.
#include <stdexcept>

#include "marketeur/bons/etat_bon.h"
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/transporteurs/chiffres_transporteurs.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "marketeur/transporteurs/factures_transport_vues.h"
#include "marketeur/transporteurs/fiche_de_la_facture_du_transporteur.h"
#include "marketeur/transporteurs/fiche_du_transporteur.h"
#include "marketeur/transporteurs/gestes_factures_transport.h"
#include "marketeur/transporteurs/gestes_transporteurs.h"
#include "marketeur/transporteurs/liste_des_factures_transport.h"
#include "marketeur/transporteurs/liste_des_transporteurs.h"
#include "marketeur/transporteurs/saisie_de_facture_transport.h"
#include "marketeur/transporteurs/totaux_de_la_facture.h"
#include "marketeur/transporteurs/transporteurs_vus.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/periodes.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// The keys come in the order of MODES_DE_PAIEMENT, so reordering that table reorders what the
// screens receive.
Json modesDePaiement() {
  Json modes = Json::array();
  for (const ModeDePaiement mode : MODES_DE_PAIEMENT) modes.push_back(cleDe(mode));
  return modes;
}

// One element brings the invoice, its notes and its money under three names.
// `etatFactureDuTransporteur` and `etatDeLaFacture` both read through here, so the full state and
// the bare key rest on the same inputs.
EtatDeLaFactureLu etatDeLaFactureDe(const Json& element) {
  return etatFactureDuTransporteur(champ(element, "facture"), champ(element, "bons"), champ(element, "argent"));
}

// `recherche` is copied into a string of its own, so the choice does not depend on the argument's
// lifetime. In the three others, no value means that `listeDesTransporteurs` skips that filter.
ChoixDeLaListeDesTransporteurs choixDeLaListe(const Json& choix) {
  return {std::string(texteDe(choix, "recherche")), texteOuRienDans(choix, "cle"), texteOuRienDans(choix, "paiement"),
          texteOuRienDans(choix, "factures")};
}

// `onglet` is assigned from the argument in every case, so the structure's default "toutes" does
// not apply on this path: the screen has to send its tab, and an unknown one is refused by the
// list.
ChoixDeLaListeDesFacturesTransport choixDeLaListeDesFactures(const Json& c) {
  ChoixDeLaListeDesFacturesTransport choix;
  choix.periode = socle::periodeDepuisJson(champ(c, "periode"));
  choix.recherche = texteDe(c, "recherche");
  choix.onglet = texteDe(c, "onglet");
  choix.transporteur = texteOuRienDans(c, "transporteur");
  choix.groupe = texteOuRienDans(c, "groupe");
  return choix;
}

// A null `prixDuGasoil` has to stay distinct from a price of 0: it is tested before the integer is
// read, and reaches the sheet as no value.
ChoixDeLaFicheDeLaFacture choixDeLaFiche(const Json& c) {
  const Json& prix = champ(c, "prixDuGasoil");
  return {std::string(texteDe(c, "id")), std::string(texteDe(c, "aujourdhui")),
          prix.is_null() ? std::nullopt : std::optional<std::int64_t>(entierDe(c, "prixDuGasoil")), texteOuRienDans(c, "controleePar")};
}

}  // namespace

// Each entry pairs the name called over the bridge with a function that unpacks the argument array
// `a` by position. Names and positions are therefore a contract with the callers: a renamed entry
// or a shifted index compiles here and breaks there. Entries that use `parLigne` take a list as
// argument 0 and give it a function written for one element. The domain functions receive plain
// values and know nothing of the bridge.
Groupe exportsDesTransporteurs() {
  return {
      // Carriers and their invoices.
      {"MODES_DE_PAIEMENT", [](const Json&) -> Json { return modesDePaiement(); }},
      {"LIBELLE_MODE_DE_PAIEMENT", [](const Json&) -> Json { return libellesModeDePaiement(); }},
      {"LIBELLE_PAYE_PAR", [](const Json&) -> Json { return libellesPayePar(); }},
      {"LIBELLE_ETAT_DE_LA_FACTURE", [](const Json&) -> Json { return libellesEtatDeLaFacture(); }},
      {"immatriculationNormalisee", [](const Json& a) -> Json { return immatriculationNormalisee(texte(a, 0)); }},
      {"transportDuBonAPayer", [](const Json& a) -> Json { return parLigne(a, 0, transportDuBonAPayer); }},
      {"debutDuMois", [](const Json& a) -> Json { return socle::debutDuMois(texte(a, 0)); }},
      {"debutDuMoisPrecedent", [](const Json& a) -> Json { return socle::debutDuMoisPrecedent(texte(a, 0)); }},
      {"syntheseTransport", [](const Json& a) -> Json { return enJson(syntheseTransport(liste(a, 0), texte(a, 1))); }},
      {"retourDuBon",
       [](const Json& a) -> Json {
         // The day and the threshold are read once, before the rows, so all notes of one call are
         // judged against the same two values.
         const std::string aujourdhui = texte(a, 1);
         // Only a missing threshold takes the default: `value_or` leaves a given 0 at 0.
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& bon) { return enJson(retourDuBon(bon, aujourdhui, seuil)); });
       }},
      {"retardDuRetour",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         return parLigne(a, 0, [&](const Json& livreSigneLe) {
           // The element is the date itself, not an object with a field, so its type is checked
           // here. Null is a valid answer, a note with no signed delivery, and is passed on as no
           // value; a number or an object is refused.
           if (!livreSigneLe.is_null() && !livreSigneLe.is_string()) throw std::invalid_argument("un instant est un texte ou null");
           return retardDuRetour(livreSigneLe.is_null() ? std::nullopt : std::optional(livreSigneLe.get<std::string>()),
                                 aujourdhui);
         });
       }},
      {"raisonDeNePasFacturer",
       [](const Json& a) -> Json {
         // Each element is {bon, numero}, `numero` being that of the invoice already carrying the
         // note, or null when there is none.
         return parLigne(a, 0, [](const Json& e) {
           // Null means that nothing prevents invoicing the note; `saisieDeFactureTransport` reads
           // the same empty result as billable.
           const auto raison = raisonDeNePasFacturer(champ(e, "bon"), texteOuNulDans(e, "numero"));
           return raison ? enJson(*raison) : Json(nullptr);
         });
       }},
      {"montantAnnonceValide", [](const Json& a) -> Json { return montantAnnonceValide(argument(a, 0)); }},
      {"etatFactureDuTransporteur",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& e) { return enJson(etatDeLaFactureDe(e)); }); }},
      {"etatDeLaFacture",
       [](const Json& a) -> Json {
         // Same reading as the entry above, reduced to one key. It goes through `cleDeLaFacture`,
         // the keys that `pastilleDeLaFacture` takes.
         return parLigne(a, 0, [](const Json& e) { return cleDeLaFacture(etatDeLaFactureDe(e).etat); });
       }},
      {"resumeDesFacturesAControler",
       [](const Json& a) -> Json {
         // Takes the kind of list that `chiffresDesTransporteurs` builds for the same function:
         // one {numero, etat} per invoice.
         const ResumeDesFacturesAControler r = resumeDesFacturesAControler(liste(a, 0));
         return {{"nombre", r.nombre}, {"texte", r.texte}};
       }},
      {"bonsParFacture", [](const Json& a) -> Json { return bonsParFacture(liste(a, 0), liste(a, 1), liste(a, 2)); }},
      {"calculerLaFactureRecue",
       [](const Json& a) -> Json {
         // The second argument is an object, such as the carrier, of which only `cle_tva` is read.
         return transport::enJson(calculerLaFactureRecue(liste(a, 0), socle::estVrai(socle::valeurDe(argument(a, 1), "cle_tva"))));
       }},
      {"controleDeLaLigne",
       [](const Json& a) -> Json {
         // Whether the invoice has been checked holds for all its lines, so it is a single
         // argument, while each element brings its own line and note.
         const bool controlee = booleen(a, 1);
         return parLigne(a, 0, [&](const Json& e) {
           return cleDe(controleDeLaLigne(champ(e, "ligne"), champ(e, "bon"), controlee));
         });
       }},
      {"comparerAuMontantAnnonce",
       [](const Json& a) -> Json { return enJson(comparerAuMontantAnnonce(entierOuNul(a, 0), entier(a, 1), texte(a, 2))); }},

      // The carriers' screens, computed in the worker, and the carrier form's lots.
      {"transporteursVus",
       [](const Json& a) -> Json {
         // Seven lists fill the structure by position. They all have the same type, so two swapped
         // indexes would compile and give wrong views; the order must follow the structure's
         // fields. `facturesTransportVues` below is filled the same way from five.
         return transporteursVus({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6)});
       }},
      {"chiffresDesTransporteurs",
       [](const Json& a) -> Json { return chiffresDesTransporteurs(liste(a, 0), liste(a, 1), texte(a, 2)); }},
      {"listeDesTransporteurs",
       [](const Json& a) -> Json { return listeDesTransporteurs(liste(a, 0), liste(a, 1), choixDeLaListe(argument(a, 2))); }},
      {"ficheDuTransporteur",
       [](const Json& a) -> Json {
         // Four lists, then two texts: within each group the types are alike, so only the order
         // tells them apart.
         return ficheDuTransporteur(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), texte(a, 4), texte(a, 5));
       }},
      {"capaciteDepuisTexte", [](const Json& a) -> Json { return ouNul(capaciteDepuisTexte(texte(a, 0))); }},
      {"problemesDuTransporteur", [](const Json& a) -> Json { return problemesDuTransporteur(argument(a, 0)); }},
      {"saisieDuTransporteur", [](const Json& a) -> Json { return saisieDuTransporteur(argument(a, 0)); }},
      {"lotCreerTransporteur",
       [](const Json& a) -> Json { return lotEnJson(lotCreerTransporteur(argument(a, 0), contexteDe(a, 1), textes(a, 2))); }},
      {"lotModifierTransporteur",
       [](const Json& a) -> Json {
         // Arguments 1 and 2 are both plain JSON objects; swapping them would go unnoticed by the
         // compiler.
         return lotEnJson(lotModifierTransporteur(texte(a, 0), argument(a, 1), argument(a, 2), contexteDe(a, 3), textes(a, 4)));
       }},

      // The carrier invoices as their screens read them, computed in the worker.
      {"facturesTransportVues",
       [](const Json& a) -> Json { return facturesTransportVues({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4)}); }},
      {"listeDesFacturesTransport",
       [](const Json& a) -> Json { return listeDesFacturesTransport(liste(a, 0), liste(a, 1), choixDeLaListeDesFactures(argument(a, 2))); }},
      {"ficheDeLaFactureDuTransporteur",
       [](const Json& a) -> Json { return ficheDeLaFactureDuTransporteur(liste(a, 0), liste(a, 1), choixDeLaFiche(argument(a, 2))); }},
      {"saisieDeFactureTransport",
       [](const Json& a) -> Json { return saisieDeFactureTransport(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), texteOuNul(a, 4)); }},

      // The carrier invoices' gestures and the pieces of their screens.
      {"lotSaisirFacture",
       [](const Json& a) -> Json { return lotEnJson(lotSaisirFacture(argument(a, 0), contexteDe(a, 1), textes(a, 2))); }},
      {"lotValiderLeControle", [](const Json& a) -> Json { return lotEnJson(lotValiderLeControle(texte(a, 0), contexteDe(a, 1))); }},
      {"lotNoterUnDesaccord",
       [](const Json& a) -> Json { return lotEnJson(lotNoterUnDesaccord(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"lotNoterLaFactureCorrigee",
       [](const Json& a) -> Json { return lotEnJson(lotNoterLaFactureCorrigee(texte(a, 0), argument(a, 1))); }},
      {"lotLivreEtRetourRecus",
       [](const Json& a) -> Json {
         // A reference into `a`, valid for the whole call. The object carries `manquant`, read as
         // an integer, and `dejaSaisie`, read as a truth value; they are passed on in that order.
         const Json& arrivee = argument(a, 1);
         return lotEnJson(lotLivreEtRetourRecus(texte(a, 0), {entierDans(arrivee, "manquant"), socle::estVrai(champ(arrivee, "dejaSaisie"))},
                                                contexteDe(a, 2)));
       }},
      {"lotRetourRecu", [](const Json& a) -> Json { return lotEnJson(lotRetourRecu(texte(a, 0), contexteDe(a, 1))); }},
      {"moins", [](const Json& a) -> Json { return moins(entier(a, 0)); }},
      {"detailDuContrePlein", [](const Json& a) -> Json { return detailDuContrePlein(liste(a, 0)); }},
      {"nomDuClientSurLaLigne", [](const Json& a) -> Json { return parLigne(a, 0, nomDuClientSurLaLigne); }},
      {"totauxDeLaFacture",
       [](const Json& a) -> Json {
         // The text needs a named owner: `totauxDeLaFacture` takes a view of it, and a view of a
         // temporary string could outlive its characters.
         const std::optional<std::string> etat = texteOuNul(a, 3);
         // A null state is passed on as no value, not as an empty text.
         return totauxDeLaFacture(liste(a, 0), booleen(a, 1), entierOuNul(a, 2), etat ? std::optional<std::string_view>(*etat) : std::nullopt);
       }},
      {"factureEnregistree", [](const Json& a) -> Json { return factureEnregistree(texte(a, 0), liste(a, 1), booleen(a, 2)); }},

      // How a carrier is paid, as the order screens write it.
      {"modePaiement", [](const Json& a) -> Json { return modePaiement(booleen(a, 0), texte(a, 1)); }},
  };
}

}  // namespace ambrelune::pont
