/*
 * Describes, as constant data, the synchronised tables and their columns, and answers lookups on
 * that description. Small helpers build each column from its name, local type, required flag and
 * the table it points to; one array per table gathers them, and CATALOGUE ties each array to a
 * table name, a scope, a module and who writes it. Lookups scan by name and give null when nothing
 * matches. The rest turns the enumerations into text and derives a maximum length from a column's
 * name. Nothing here changes at run time.
 */
#include "socle/catalogue.h"

#include <algorithm>

namespace ambrelune::socle {

namespace {

// Unscoped and based on bool, so a declaration reads `oui` or `non` yet passes directly as the
// required flag.
enum Requis : bool { non = false, oui = true };
constexpr bool appareil = true;  // written on devices, replayed, uploaded
constexpr bool serveur = false;  // written by the server alone

// The target table is the third argument, so an optional column that points somewhere must spell
// out `non`. Without a target, `pointeVers` stays empty.
constexpr Colonne texte(std::string_view nom, Requis requis = non, std::string_view pointeVers = {}) {
  return {nom, TypeLocal::text, requis, pointeVers};
}
// Numeric columns take no target: only text columns can point to another table. With three local
// types in all, columns such as `actif` are integers too, while days and instants such as
// `cree_le` are text.
constexpr Colonne entier(std::string_view nom, Requis requis = non) { return {nom, TypeLocal::integer, requis, {}}; }
// Used for tonnages alone; amounts and litres are declared as integers, in keeping with the
// integer arithmetic of argent.h.
constexpr Colonne reel(std::string_view nom, Requis requis = non) { return {nom, TypeLocal::real, requis, {}}; }

// The company that owns the row: first column of every company table but `abonnes`, never changed.
constexpr Colonne ABONNE_ID = texte("abonne_id", oui, "abonnes");

// The table that ABONNE_ID points to, which is why it does not start with that column although its
// scope is the company. Only `nom_court` and `ville` may be missing.
constexpr Colonne ABONNES[] = {
    texte("nom", oui),
    texte("nom_court"),
    texte("sous_domaine", oui),
    texte("ville"),
    entier("module_marketeur", oui),
    entier("module_transport", oui),
    entier("module_station", oui),
    entier("actif", oui),
};

// `zones` and `gestes` are required and fall under the largest limit of longueurMax, while `nom`
// keeps the default one.
constexpr Colonne PROFILS[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("fourni"),
    texte("zones", oui),
    texte("gestes", oui),
};

// `profil_id` is optional, so code that follows it must handle a user without a profile; `role`
// and `administrateur` are present on every row.
constexpr Colonne UTILISATEURS[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("telephone", oui),
    texte("role", oui),
    entier("administrateur", oui),
    entier("actif", oui),
    entier("mot_de_passe_provisoire", oui),
    texte("premiere_connexion_le"),
    texte("profil_id", non, "profils"),
};

// The three `dernier_bon_` columns are optional one by one. The declaration does not tie them
// together, so a reader has to test each before using it.
constexpr Colonne APPAREILS[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("genre", oui),
    entier("emetteur", oui),
    texte("utilisateur_id", non, "utilisateurs"),
    texte("vu_le"),
    entier("dernier_bon_annee"),
    entier("dernier_bon_numero"),
    texte("dernier_bon_le"),
    texte("version_application"),
};

// `table_cible` and `ligne_id` together designate a row of a table named in the data, so no fixed
// target can be declared for `ligne_id`. `appareil_id` and `utilisateur_id` are optional and
// declare no target either. `donnees` gets the largest length limit, `message` and `a_faire` the
// middle one.
constexpr Colonne ENVOIS_REFUSES[] = {
    ABONNE_ID,
    texte("appareil_id"),
    texte("utilisateur_id"),
    texte("table_cible", oui),
    texte("ligne_id", oui),
    texte("operation", oui),
    texte("donnees"),
    texte("code", oui),
    texte("message", oui),
    texte("a_faire"),
    texte("refuse_le", oui),
    texte("corrige_le"),
};

constexpr Colonne REGLAGES_ABONNE[] = {
    ABONNE_ID,
    entier("verrou_minutes", oui),
};

// Every column is required. `signature` is among the names that longueurMax allows to be very
// long.
constexpr Colonne RAPPELS_ALERTES[] = {
    ABONNE_ID,
    texte("utilisateur_id", oui, "utilisateurs"),
    texte("signature", oui),
    texte("jusquau", oui),
    texte("cree_le", oui),
};

// Designates its row by table name and identifier, as ENVOIS_REFUSES does, but CATALOGUE marks it
// as written by the server alone.
constexpr Colonne JOURNAL_GESTES[] = {
    ABONNE_ID,
    texte("utilisateur_id"),
    texte("table_cible", oui),
    texte("ligne_id", oui),
    texte("colonnes", oui),
    texte("fait_le", oui),
};

// A national table: its rows belong to no company, hence no ABONNE_ID. The same holds for the
// depots, regimes, destinations and price structures below.
constexpr Colonne PRODUITS[] = {
    texte("nom", oui),
    entier("litres_par_tonne", oui),
    entier("ordre", oui),
};

constexpr Colonne DEPOTS[] = {
    texte("nom", oui),
    texte("ville", oui),
    entier("ordre", oui),
};

constexpr Colonne REGIMES[] = {
    texte("nom", oui),
    texte("nom_officiel", oui),
    texte("code_douanier"),
    entier("ouvert", oui),
    entier("ordre", oui),
};

// `tarif_precedent` is optional beside the required `tarif`, so a comparison of the two needs a
// case for a destination that has no earlier tariff.
constexpr Colonne DESTINATIONS[] = {
    texte("depot_id", oui, "depots"),
    texte("nom", oui),
    texte("nom_grille", oui),
    entier("tarif", oui),
    entier("tarif_precedent"),
    entier("millesime", oui),
    entier("ordre", oui),
};

// Of the price amounts, only `prix_sortie_depot`, `marge_distributeur`, `perequation_transport`,
// `prix_vente_detaillant` and `prix_officiel` are required. The others may be null, and a
// computation over the components has to treat null explicitly.
constexpr Colonne STRUCTURES_PRIX[] = {
    texte("regime_id", oui, "regimes"),
    texte("produit_id", oui, "produits"),
    texte("en_vigueur_le", oui),
    texte("publiee_le"),
    entier("prix_parite_importation"),
    entier("droits_de_porte"),
    entier("prix_sortie_depot", oui),
    entier("redevance_entretien_routier"),
    entier("marge_distributeur", oui),
    entier("perequation_transport", oui),
    entier("appui_gaz_butane"),
    entier("fonds_de_reserve"),
    entier("prix_vente_detaillant", oui),
    entier("marge_detail"),
    entier("prix_officiel", oui),
};

// A company's own row about a national destination. `tarif`, `nom` and `active` are all optional,
// so it may set one of them and leave the others null.
constexpr Colonne DESTINATIONS_ABONNE[] = {
    ABONNE_ID,
    texte("destination_id", oui, "destinations"),
    entier("tarif"),
    texte("nom"),
    entier("active"),
    texte("cree_le", oui),
};

// Repeats the eleven amounts of STRUCTURES_PRIX under the same names, but all optional here, since
// a company row may carry only some. An amount added or renamed in one array has to be considered
// in the other.
constexpr Colonne STRUCTURES_PRIX_ABONNE[] = {
    ABONNE_ID,
    texte("structure_id", oui, "structures_prix"),
    entier("prix_parite_importation"),
    entier("droits_de_porte"),
    entier("prix_sortie_depot"),
    entier("redevance_entretien_routier"),
    entier("marge_distributeur"),
    entier("perequation_transport"),
    entier("appui_gaz_butane"),
    entier("fonds_de_reserve"),
    entier("prix_vente_detaillant"),
    entier("marge_detail"),
    entier("prix_officiel"),
    texte("cree_le", oui),
};

constexpr Colonne APPORTEURS[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("telephone"),
    entier("actif", oui),
    texte("cree_le", oui),
};

// `transporteur_id` points to a table that comes later in CATALOGUE, the one column here that does
// so. `plafond_credit` is optional: a null ceiling is a different value from a ceiling of 0.
constexpr Colonne CLIENTS[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("genre", oui),
    texte("telephone"),
    texte("proprietaire"),
    texte("transporteur_id", non, "transporteurs"),
    entier("plafond_credit"),
    entier("actif", oui),
    texte("cree_le", oui),
};

// Both discounts are required, so no discount is written as a number and not left null.
// `apporteur_id` and `apporteur_par_litre` are optional independently of each other.
constexpr Colonne STATIONS_CLIENT[] = {
    ABONNE_ID,
    texte("client_id", oui, "clients"),
    texte("nom", oui),
    texte("destination_id", oui, "destinations"),
    texte("adresse"),
    texte("gerant"),
    entier("gerante"),
    texte("telephone_gerant"),
    entier("remise_essence", oui),
    entier("remise_gasoil", oui),
    texte("apporteur_id", non, "apporteurs"),
    entier("apporteur_par_litre"),
    entier("actif", oui),
    texte("cree_le", oui),
};

// `cle_tva` is required here and again in FACTURES_TRANSPORTEUR. Each invoice keeps its own value,
// so changing it on the carrier does not by itself change existing invoices.
constexpr Colonne TRANSPORTEURS[] = {
    ABONNE_ID,
    texte("nom", oui),
    entier("cle_tva", oui),
    texte("mode_paiement", oui),
    texte("telephone"),
    entier("propre", oui),
    entier("actif", oui),
    texte("cree_le", oui),
};

// `camion_habituel_id` declares no target, and neither does `chauffeur_habituel_id` in CAMIONS.
// The two tables name each other, and declaring both links would make a cycle of references.
constexpr Colonne CHAUFFEURS[] = {
    ABONNE_ID,
    texte("transporteur_id", non, "transporteurs"),
    texte("nom", oui),
    texte("telephone"),
    texte("permis"),
    texte("permis_categorie"),
    texte("permis_delivre_le"),
    texte("permis_valable_jusquau"),
    texte("camion_habituel_id"),
    texte("mode_paie"),
    entier("salaire_mensuel"),
    entier("actif", oui),
    texte("cree_le", oui),
};

// Tyres and general maintenance have a next date and a next mileage, each optional, so either,
// both or neither may be set. Oil changes store an interval and the last mileage instead, so the
// next one has to be computed from the two.
constexpr Colonne CAMIONS[] = {
    ABONNE_ID,
    texte("transporteur_id", non, "transporteurs"),
    texte("immatriculation", oui),
    entier("compartiments"),
    entier("capacite_litres"),
    texte("chauffeur_habituel_id"),
    entier("kilometrage"),
    texte("kilometrage_releve_le"),
    texte("kilometrage_circonstance"),
    entier("vidange_tous_les_km"),
    entier("derniere_vidange_km"),
    texte("pneus_changes_le"),
    entier("pneus_changes_km"),
    texte("pneus_prochain_le"),
    entier("pneus_prochain_km"),
    texte("entretien_general_le"),
    texte("entretien_prochain_le"),
    entier("entretien_prochain_km"),
    entier("actif", oui),
    texte("cree_le", oui),
};

// Only the ship's name and the creation time are required besides the owner: a reception can be
// recorded before its arrival date or depot is known.
constexpr Colonne RECEPTIONS[] = {
    ABONNE_ID,
    texte("bateau", oui),
    texte("arrivee_le"),
    texte("depot_id", non, "depots"),
    texte("cree_le", oui),
};

// The one table with real columns: the tonnages may have a fractional part, whereas litres
// elsewhere are whole. It holds no link to a reception; SOMMIERS is where a reception and a
// dossier meet.
constexpr Colonne DOSSIERS_RECEPTION[] = {
    ABONNE_ID,
    texte("produit_id", oui, "produits"),
    texte("demande_id"),
    reel("pretention_tonnes"),
    texte("pretention_le"),
    reel("validee_tonnes"),
    texte("validee_le"),
    texte("cree_le", oui),
};

// `demande_id` also appears in DOSSIERS_RECEPTION and GARANTIES, always without a target, as
// CATALOGUE holds no table of requests. It can only be matched by equal value, while `dossier_id`
// is a declared link.
constexpr Colonne PROFORMAS[] = {
    ABONNE_ID,
    texte("dossier_id", non, "dossiers_reception"),
    texte("demande_id"),
    texte("numero"),
    texte("proforma_le"),
    entier("montant", oui),
    texte("cree_le", oui),
};

// Has the same two optional links as PROFORMAS, so a row may reach its dossier through either
// column, and a row with neither still fits the declaration.
constexpr Colonne GARANTIES[] = {
    ABONNE_ID,
    texte("dossier_id", non, "dossiers_reception"),
    texte("demande_id"),
    entier("montant", oui),
    texte("banque"),
    texte("obtenue_le"),
    texte("remise_le"),
    texte("cree_le", oui),
};

// Requires a reception, a dossier and a product together. `produit_id` is held here as well as on
// the dossier, so the product can be read without following the link. The `ferme_` columns are all
// optional.
constexpr Colonne SOMMIERS[] = {
    ABONNE_ID,
    texte("reception_id", oui, "receptions"),
    texte("dossier_id", oui, "dossiers_reception"),
    texte("produit_id", oui, "produits"),
    texte("code", oui),
    texte("reference_sgp"),
    texte("ouvert_le", oui),
    entier("quantite_litres", oui),
    texte("ferme_le"),
    texte("ferme_motif"),
    entier("ferme_reste_litres"),
    texte("cree_le", oui),
};

// `motif` is required here, unlike every `annule_motif` in this catalogue: a correction cannot be
// declared without its reason.
constexpr Colonne CORRECTIONS_SOMMIER[] = {
    ABONNE_ID,
    texte("sommier_id", oui, "sommiers"),
    entier("litres", oui),
    texte("motif", oui),
    texte("corrige_le", oui),
    texte("corrige_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// `numero` is optional, so a row can exist without one and other tables refer to it by identifier.
// Cancelling and closing are separate pairs of columns: estEnCours looks at `annule_le` alone, so
// an order with only `clos_le` set still passes it.
constexpr Colonne BONS_COMMANDE[] = {
    ABONNE_ID,
    entier("numero"),
    texte("recu_le_client", oui),
    texte("client_id", oui, "clients"),
    texte("station_id", oui, "stations_client"),
    texte("produit_id", oui, "produits"),
    entier("quantite_litres", oui),
    texte("destination_id", oui, "destinations"),
    texte("transporteur_id", non, "transporteurs"),
    texte("proprietaire_gerant"),
    texte("telephone"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("clos_le"),
    texte("clos_motif"),
    texte("saisi_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// Keeps names, registration, prices and tariffs beside the identifiers, so renaming a client or
// changing a tariff elsewhere does not by itself alter an existing note. The station is present by
// name only, with no identifier of its own. `numero` and `annee` are optional, as are the dates of
// the successive steps, which lets a row be filled in over time. `reprise_id` declares no target.
constexpr Colonne BONS_LIVRAISON[] = {
    ABONNE_ID,
    entier("numero"),
    entier("annee"),
    texte("date_bon", oui),
    texte("bon_commande_id", non, "bons_commande"),
    texte("client_id", oui, "clients"),
    texte("client_nom", oui),
    texte("station_nom"),
    texte("destination_id", oui, "destinations"),
    texte("destination_nom", oui),
    texte("produit_id", oui, "produits"),
    entier("quantite_litres", oui),
    texte("transporteur_id", non, "transporteurs"),
    texte("transporteur_nom"),
    texte("camion_id", non, "camions"),
    texte("immatriculation"),
    texte("chauffeur_id", non, "chauffeurs"),
    texte("chauffeur_nom"),
    texte("chauffeur_telephone"),
    texte("regime_id", oui, "regimes"),
    texte("depot_id", oui, "depots"),
    texte("sommier_id", non, "sommiers"),
    entier("prix_vente", oui),
    entier("tarif_destination", oui),
    entier("perequation", oui),
    texte("apporteur_id", non, "apporteurs"),
    entier("apporteur_par_litre"),
    texte("prefixe"),
    texte("imprime_le"),
    entier("reimpressions", oui),
    texte("reimprime_le"),
    texte("reimprime_motif"),
    texte("edite_signe_le"),
    texte("douane_le"),
    texte("declaration_sgp_le"),
    texte("liquidation_le"),
    texte("sortie_ecor_le"),
    texte("charge_le"),
    texte("livre_signe_le"),
    texte("retour_recu_le"),
    entier("charge_litres"),
    entier("manquant_litres"),
    entier("contre_plein_litres"),
    entier("contre_plein_regle_sur_place", oui),
    texte("arrivee_saisie_le"),
    texte("annule_le"),
    texte("repris_le"),
    texte("reprise_id"),
    texte("cree_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// Thresholds, delays and print offsets are required, so rules that read them do not need a
// fallback for null in a valid row. `gabarit` has the largest length limit and `bons_manquants`
// the middle one.
constexpr Colonne REGLAGES_MARKETEUR[] = {
    ABONNE_ID,
    texte("prefixe_bons", oui),
    texte("entete_nom", oui),
    texte("entete_sous_titre"),
    texte("depot_defaut_id", non, "depots"),
    texte("bureau"),
    texte("telephone"),
    texte("rccm"),
    texte("nif"),
    texte("banque"),
    texte("compte_bancaire"),
    entier("retour_en_retard_jours", oui),
    entier("seuil_bas_essence_litres", oui),
    entier("seuil_bas_gasoil_litres", oui),
    entier("rappel_echeance_jours", oui),
    entier("seuil_ecart_sgp_litres", oui),
    texte("imprimante_nom"),
    texte("imprimante_modele"),
    texte("gabarit_regle_le"),
    texte("reprise_faite_le"),
    texte("gabarit"),
    entier("decalage_horizontal", oui),
    entier("decalage_vertical", oui),
    entier("exemplaires_liasse", oui),
    entier("liasse_avec_libelles", oui),
    entier("bons_suite_annee"),
    entier("bons_suite_numero"),
    texte("bons_manquants"),
};

constexpr Colonne SITUATIONS_SGP[] = {
    ABONNE_ID,
    texte("date_situation", oui),
    texte("saisie_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// Both balances are required, so their difference can be computed on every valid line.
// `sommier_id` and `code_sommier` are optional, which leaves room for a line whose code matches no
// known sommier.
constexpr Colonne LIGNES_SITUATION_SGP[] = {
    ABONNE_ID,
    texte("situation_id", oui, "situations_sgp"),
    texte("sommier_id", non, "sommiers"),
    texte("code_sommier"),
    entier("solde_local_litres", oui),
    entier("solde_sgp_litres", oui),
    texte("explication"),
    texte("expliquee_le"),
    texte("cree_le", oui),
};

// `annee` is required but `numero` is not, so an invoice may have a year and no number yet. No
// total is stored: it has to be derived from the delivery notes that LIGNES_FACTURE_CLIENT links
// to the invoice.
constexpr Colonne FACTURES_CLIENTS[] = {
    ABONNE_ID,
    texte("client_id", oui, "clients"),
    texte("client_nom", oui),
    entier("numero"),
    entier("annee", oui),
    texte("datee_du", oui),
    texte("annule_le"),
    texte("annule_motif"),
    texte("annule_par", non, "utilisateurs"),
    texte("cree_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// A pure link between an invoice and a delivery note. Litres and price are not repeated here; they
// are read from the note.
constexpr Colonne LIGNES_FACTURE_CLIENT[] = {
    ABONNE_ID,
    texte("facture_id", oui, "factures_clients"),
    texte("bon_livraison_id", oui, "bons_livraison"),
    texte("cree_le", oui),
};

// Only the client is sure: `facture_id` and `bon_commande_id` are both optional, so a payment may
// be attached to neither. `sens` is required beside `montant`, and a sum over payments has to take
// it into account.
constexpr Colonne REGLEMENTS_CLIENTS[] = {
    ABONNE_ID,
    texte("client_id", oui, "clients"),
    texte("facture_id", non, "factures_clients"),
    texte("bon_commande_id", non, "bons_commande"),
    texte("genre", oui),
    texte("sens", oui),
    entier("montant", oui),
    texte("date_reglement", oui),
    texte("cheque_numero"),
    texte("banque"),
    entier("certifie", oui),
    texte("echeance_le"),
    texte("remis_le"),
    texte("encaisse_le"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("annule_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// `numero` is required text, where FACTURES_CLIENTS has an optional integer. `montant_annonce` is
// optional, so a check against it must allow for its absence.
constexpr Colonne FACTURES_TRANSPORTEUR[] = {
    ABONNE_ID,
    texte("transporteur_id", oui, "transporteurs"),
    texte("numero", oui),
    texte("datee_du", oui),
    texte("recue_le", oui),
    entier("montant_annonce"),
    entier("cle_tva", oui),
    texte("controlee_le"),
    texte("desaccord_le"),
    texte("desaccord_motif"),
    texte("cree_le", oui),
};

// `litres_factures` is held apart from the quantities on the delivery note, so that the two can be
// compared and may differ.
constexpr Colonne LIGNES_FACTURE_TRANSPORTEUR[] = {
    ABONNE_ID,
    texte("facture_id", oui, "factures_transporteur"),
    texte("bon_livraison_id", oui, "bons_livraison"),
    entier("litres_factures", oui),
    texte("cree_le", oui),
};

// No due date is stored, only `datee_du` and `delai_jours`; it has to be counted from them. An
// invoice dated 2026-11-09 with 30 days gives 2026-12-09.
constexpr Colonne FACTURES_RECUES[] = {
    ABONNE_ID,
    texte("emetteur", oui),
    texte("numero", oui),
    texte("objet"),
    texte("datee_du", oui),
    entier("montant", oui),
    entier("delai_jours", oui),
    texte("dossier_id", non, "dossiers_reception"),
    texte("cree_le", oui),
};

// Serves two kinds of invoice, hence two optional links; column flags cannot express that exactly
// one is filled. `montant` is required even when the fuel columns are used.
constexpr Colonne PAIEMENTS_FACTURES[] = {
    ABONNE_ID,
    texte("facture_transporteur_id", non, "factures_transporteur"),
    texte("facture_recue_id", non, "factures_recues"),
    texte("date_paiement", oui),
    texte("mode", oui),
    entier("montant", oui),
    texte("banque"),
    texte("cheque_numero"),
    entier("carburant_litres"),
    entier("carburant_prix_litre"),
    texte("carburant_bon_id", non, "bons_livraison"),
    texte("note"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("annule_par", non, "utilisateurs"),
    texte("cree_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

// `rattachement` is required, while the delivery note, month and sommier it could refer to are
// each optional. Agreement between them cannot be expressed by these declarations.
constexpr Colonne CHARGES[] = {
    ABONNE_ID,
    texte("genre", oui),
    texte("libelle", oui),
    entier("montant", oui),
    texte("rattachement", oui),
    texte("bon_livraison_id", non, "bons_livraison"),
    texte("mois"),
    texte("sommier_id", non, "sommiers"),
    texte("date_charge", oui),
    entier("chaque_mois", oui),
    texte("annule_le"),
    texte("annule_motif"),
    texte("annule_par", non, "utilisateurs"),
    texte("cree_le", oui),
};

constexpr Colonne PAIEMENTS_PEREQUATION[] = {
    ABONNE_ID,
    texte("date_paiement", oui),
    texte("sens", oui),
    entier("montant", oui),
    texte("objet"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("cree_le", oui),
};

// `mois` is required and separate from `date_paiement`, so the month a payment is for need not be
// the month it is made in.
constexpr Colonne PAIEMENTS_APPORTEUR[] = {
    ABONNE_ID,
    texte("apporteur_id", oui, "apporteurs"),
    texte("mois", oui),
    texte("date_paiement", oui),
    texte("mode", oui),
    texte("cheque_numero"),
    entier("montant", oui),
    texte("annule_le"),
    texte("annule_motif"),
    texte("cree_le", oui),
};

// The first table of the transport module. It is distinct from CLIENTS, which belongs to the
// marketeur module.
constexpr Colonne MARKETEURS_CLIENTS[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("bureau"),
    texte("depot_id", non, "depots"),
    texte("mode_paiement", oui),
    entier("prix_contre_plein"),
    entier("propre", oui),
    entier("actif", oui),
    texte("cree_le", oui),
};

// `station_client_id` declares no target although `stations_client` is in the catalogue. No
// transport table declares a link into the marketeur module; keeping to that leaves each module's
// tables free of references to the other's.
constexpr Colonne STATIONS_LIVREES[] = {
    ABONNE_ID,
    texte("marketeur_client_id", non, "marketeurs_clients"),
    texte("nom", oui),
    texte("genre", oui),
    texte("localite"),
    texte("destination_id", non, "destinations"),
    texte("proprietaire"),
    texte("gerant"),
    entier("gerante"),
    texte("telephone"),
    entier("a_nous", oui),
    texte("station_client_id"),
    texte("cree_le", oui),
    entier("actif", oui),
};

// `valable_jusquau` is required, so an expiry check always finds a date in a valid row.
// `remplace_id` declares no target.
constexpr Colonne DOCUMENTS_CAMION[] = {
    ABONNE_ID,
    texte("camion_id", oui, "camions"),
    texte("genre", oui),
    texte("delivre_le"),
    texte("valable_jusquau", oui),
    texte("remplace_id"),
    texte("renouvellement_en_cours_le"),
    texte("cree_le", oui),
};

constexpr Colonne STATIONS_CARBURANT[] = {
    ABONNE_ID,
    texte("nom", oui),
    texte("localite"),
    texte("telephone"),
    entier("actif", oui),
    texte("cree_le", oui),
};

constexpr Colonne PAIEMENTS_STATIONS_CARBURANT[] = {
    ABONNE_ID,
    texte("station_carburant_id", oui, "stations_carburant"),
    texte("date_paiement", oui),
    entier("montant", oui),
    texte("note"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("cree_le", oui),
};

// `destination_id` is optional, so a lookup by destination must expect rows without one. The
// litres are not here: they are on the steps in ETAPES_FORFAIT.
constexpr Colonne FORFAITS_VOYAGE[] = {
    ABONNE_ID,
    texte("destination_id", non, "destinations"),
    entier("frais_route", oui),
    texte("carburant_en", oui),
    entier("prime", oui),
    entier("frais_mission", oui),
    texte("cree_le", oui),
};

// Same columns as ETAPES_VOYAGE apart from the parent link; keep the two in step when one changes.
// `rang` is required because rows of a table have no order of their own.
constexpr Colonne ETAPES_FORFAIT[] = {
    ABONNE_ID,
    texte("forfait_id", oui, "forfaits_voyage"),
    entier("rang", oui),
    texte("libelle", oui),
    texte("lieu"),
    texte("station_carburant_id", non, "stations_carburant"),
    entier("litres", oui),
    texte("cree_le", oui),
};

// Holds its own tariff, package amounts, bonus and mission costs, all required, and no link to
// FORFAITS_VOYAGE, so editing a package does not by itself change a voyage. What is measured on
// the way, such as loaded and delivered litres, mileage and actual costs, is optional.
// `bon_livraison_id` and `trajet_id` declare no target.
constexpr Colonne VOYAGES[] = {
    ABONNE_ID,
    texte("marketeur_client_id", oui, "marketeurs_clients"),
    texte("numero_bon", oui),
    texte("bon_livraison_id"),
    texte("date_bon", oui),
    texte("station_id", oui, "stations_livrees"),
    texte("destination_id", oui, "destinations"),
    texte("depot_id", oui, "depots"),
    texte("produit_id", oui, "produits"),
    entier("litres_bon", oui),
    texte("camion_id", oui, "camions"),
    texte("chauffeur_id", oui, "chauffeurs"),
    texte("depart_prevu_le"),
    entier("tarif_destination", oui),
    texte("trajet_id"),
    entier("forfait_litres", oui),
    entier("forfait_prix_litre", oui),
    entier("forfait_frais_route", oui),
    texte("carburant_en", oui),
    entier("prime", oui),
    entier("frais_mission", oui),
    texte("frais_au", oui),
    entier("avance", oui),
    entier("frais_reels"),
    entier("charge_litres"),
    texte("charge_le"),
    texte("compartiment"),
    entier("km_depart"),
    entier("km_retour"),
    entier("bons_carburant_remis", oui),
    texte("frais_route_remis_le"),
    entier("depote_litres"),
    texte("depote_le"),
    texte("depote_saisi_le"),
    texte("depote_saisi_sur"),
    entier("contre_plein_litres"),
    entier("contre_plein_regle_sur_place", oui),
    entier("bon_signe", oui),
    texte("retour_remis_le"),
    texte("retour_recu_par"),
    texte("annule_le"),
    texte("cree_le", oui),
};

constexpr Colonne ETAPES_VOYAGE[] = {
    ABONNE_ID,
    texte("voyage_id", oui, "voyages"),
    entier("rang", oui),
    texte("libelle", oui),
    texte("lieu"),
    texte("station_carburant_id", non, "stations_carburant"),
    entier("litres", oui),
    texte("cree_le", oui),
};

// Capacity is held per compartment here, while CAMIONS has its own optional `compartiments` and
// `capacite_litres`. Nothing in the catalogue links the two, so code that changes one must mind
// the other.
constexpr Colonne COMPARTIMENTS_CAMION[] = {
    ABONNE_ID,
    texte("camion_id", oui, "camions"),
    entier("rang", oui),
    texte("nom", oui),
    entier("capacite_litres", oui),
    texte("cree_le", oui),
};

// One point of a gauge table, a height in centimetres and its litres. `camion_id` repeats what the
// compartment already gives, so a truck's points can be selected directly; both must designate the
// same truck.
constexpr Colonne LIGNES_BAREMAGE[] = {
    ABONNE_ID,
    texte("camion_id", oui, "camions"),
    texte("compartiment_id", oui, "compartiments_camion"),
    entier("hauteur_cm", oui),
    entier("litres", oui),
    texte("cree_le", oui),
};

// The salary columns are optional, but `verse` and `solde_reporte` are required: nothing paid or
// carried over is written as 0 and not left null.
constexpr Colonne REGLEMENTS_CHAUFFEUR[] = {
    ABONNE_ID,
    texte("chauffeur_id", oui, "chauffeurs"),
    texte("date_reglement", oui),
    texte("salaire_mois"),
    entier("salaire_montant"),
    entier("verse", oui),
    entier("solde_reporte", oui),
    texte("cree_le", oui),
};

// Amounts are held per voyage, with the retained sum and the retained litres as separate required
// columns.
constexpr Colonne LIGNES_REGLEMENT_CHAUFFEUR[] = {
    ABONNE_ID,
    texte("reglement_id", oui, "reglements_chauffeur"),
    texte("voyage_id", oui, "voyages"),
    entier("du", oui),
    entier("retenu", oui),
    entier("retenu_litres", oui),
    entier("frais_reels", oui),
    texte("cree_le", oui),
};

constexpr Colonne FACTURES_TRANSPORT[] = {
    ABONNE_ID,
    texte("marketeur_client_id", oui, "marketeurs_clients"),
    texte("numero"),
    texte("datee_du", oui),
    texte("remise_le"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("cree_le", oui),
};

// A line is withdrawn through `retiree_le`, not `annule_le`. estEnCours does not look at that
// column, so a filter on it alone keeps withdrawn lines.
constexpr Colonne LIGNES_FACTURE_TRANSPORT[] = {
    ABONNE_ID,
    texte("facture_id", oui, "factures_transport"),
    texte("voyage_id", oui, "voyages"),
    texte("cree_le", oui),
    texte("retiree_le"),
};

// `facture_id` is required, unlike in REGLEMENTS_CLIENTS. The fuel note is given by its number as
// text, where PAIEMENTS_FACTURES points to a delivery note.
constexpr Colonne REGLEMENTS_TRANSPORT[] = {
    ABONNE_ID,
    texte("facture_id", oui, "factures_transport"),
    texte("date_reglement", oui),
    texte("mode", oui),
    entier("montant", oui),
    texte("cheque_numero"),
    texte("banque"),
    entier("carburant_litres"),
    entier("carburant_prix_litre"),
    texte("carburant_bon_numero"),
    texte("annule_le"),
    texte("annule_motif"),
    texte("cree_le", oui),
};

// `retour_en_retard_jours` also exists in REGLAGES_MARKETEUR: each module has its own delay, and
// changing one leaves the other as it is.
constexpr Colonne REGLAGES_TRANSPORT[] = {
    ABONNE_ID,
    texte("prefixe_factures", oui),
    texte("nom_court"),
    entier("cle_tva", oui),
    texte("forfait_par", oui),
    texte("frais_au", oui),
    texte("adresse"),
    texte("telephone"),
    texte("rccm"),
    texte("nif"),
    texte("banque"),
    texte("compte_bancaire"),
    entier("prix_litre_bons_carburant", oui),
    entier("alerte_papier_jours", oui),
    entier("alerte_vidange_km", oui),
    entier("retour_en_retard_jours", oui),
};

}  // namespace

// Entries are positional: name, scope, module, whether devices write it, columns. `constinit` has
// it built before any dynamic initialisation, so other static objects can read it. Adding a table
// takes an array above, an entry here and a matching NOMBRE_DE_TABLES; one entry too many does not
// compile. Do not take the order as parents first: `clients` comes before `transporteurs`, which
// it points to.
constinit const std::array<TableSynchronisee, NOMBRE_DE_TABLES> CATALOGUE = {{
    {"abonnes", Portee::abonne, Module::socle, serveur, ABONNES},
    {"profils", Portee::abonne, Module::socle, appareil, PROFILS},
    {"utilisateurs", Portee::abonne, Module::socle, serveur, UTILISATEURS},
    {"appareils", Portee::abonne, Module::socle, serveur, APPAREILS},
    {"envois_refuses", Portee::abonne, Module::socle, appareil, ENVOIS_REFUSES},
    {"reglages_abonne", Portee::abonne, Module::socle, appareil, REGLAGES_ABONNE},
    {"rappels_alertes", Portee::abonne, Module::socle, appareil, RAPPELS_ALERTES},
    {"journal_gestes", Portee::abonne, Module::socle, serveur, JOURNAL_GESTES},
    {"produits", Portee::nationale, Module::socle, serveur, PRODUITS},
    {"depots", Portee::nationale, Module::socle, serveur, DEPOTS},
    {"regimes", Portee::nationale, Module::socle, serveur, REGIMES},
    {"destinations", Portee::nationale, Module::socle, serveur, DESTINATIONS},
    {"structures_prix", Portee::nationale, Module::socle, serveur, STRUCTURES_PRIX},
    {"destinations_abonne", Portee::abonne, Module::socle, appareil, DESTINATIONS_ABONNE},
    {"structures_prix_abonne", Portee::abonne, Module::socle, appareil, STRUCTURES_PRIX_ABONNE},
    {"apporteurs", Portee::abonne, Module::marketeur, appareil, APPORTEURS},
    {"clients", Portee::abonne, Module::marketeur, appareil, CLIENTS},
    {"stations_client", Portee::abonne, Module::marketeur, appareil, STATIONS_CLIENT},
    {"transporteurs", Portee::abonne, Module::marketeur, appareil, TRANSPORTEURS},
    {"chauffeurs", Portee::abonne, Module::socle, appareil, CHAUFFEURS},
    {"camions", Portee::abonne, Module::socle, appareil, CAMIONS},
    {"receptions", Portee::abonne, Module::marketeur, appareil, RECEPTIONS},
    {"dossiers_reception", Portee::abonne, Module::marketeur, appareil, DOSSIERS_RECEPTION},
    {"proformas", Portee::abonne, Module::marketeur, appareil, PROFORMAS},
    {"garanties", Portee::abonne, Module::marketeur, appareil, GARANTIES},
    {"sommiers", Portee::abonne, Module::marketeur, appareil, SOMMIERS},
    {"corrections_sommier", Portee::abonne, Module::marketeur, appareil, CORRECTIONS_SOMMIER},
    {"bons_commande", Portee::abonne, Module::marketeur, appareil, BONS_COMMANDE},
    {"bons_livraison", Portee::abonne, Module::marketeur, appareil, BONS_LIVRAISON},
    {"reglages_marketeur", Portee::abonne, Module::marketeur, appareil, REGLAGES_MARKETEUR},
    {"situations_sgp", Portee::abonne, Module::marketeur, appareil, SITUATIONS_SGP},
    {"lignes_situation_sgp", Portee::abonne, Module::marketeur, appareil, LIGNES_SITUATION_SGP},
    {"factures_clients", Portee::abonne, Module::marketeur, appareil, FACTURES_CLIENTS},
    {"lignes_facture_client", Portee::abonne, Module::marketeur, appareil, LIGNES_FACTURE_CLIENT},
    {"reglements_clients", Portee::abonne, Module::marketeur, appareil, REGLEMENTS_CLIENTS},
    {"factures_transporteur", Portee::abonne, Module::marketeur, appareil, FACTURES_TRANSPORTEUR},
    {"lignes_facture_transporteur", Portee::abonne, Module::marketeur, appareil, LIGNES_FACTURE_TRANSPORTEUR},
    {"factures_recues", Portee::abonne, Module::marketeur, appareil, FACTURES_RECUES},
    {"paiements_factures", Portee::abonne, Module::marketeur, appareil, PAIEMENTS_FACTURES},
    {"charges", Portee::abonne, Module::marketeur, appareil, CHARGES},
    {"paiements_perequation", Portee::abonne, Module::marketeur, appareil, PAIEMENTS_PEREQUATION},
    {"paiements_apporteur", Portee::abonne, Module::marketeur, appareil, PAIEMENTS_APPORTEUR},
    {"marketeurs_clients", Portee::abonne, Module::transport, appareil, MARKETEURS_CLIENTS},
    {"stations_livrees", Portee::abonne, Module::transport, appareil, STATIONS_LIVREES},
    {"documents_camion", Portee::abonne, Module::transport, appareil, DOCUMENTS_CAMION},
    {"stations_carburant", Portee::abonne, Module::transport, appareil, STATIONS_CARBURANT},
    {"paiements_stations_carburant", Portee::abonne, Module::transport, appareil, PAIEMENTS_STATIONS_CARBURANT},
    {"forfaits_voyage", Portee::abonne, Module::transport, appareil, FORFAITS_VOYAGE},
    {"etapes_forfait", Portee::abonne, Module::transport, appareil, ETAPES_FORFAIT},
    {"voyages", Portee::abonne, Module::transport, appareil, VOYAGES},
    {"etapes_voyage", Portee::abonne, Module::transport, appareil, ETAPES_VOYAGE},
    {"compartiments_camion", Portee::abonne, Module::transport, appareil, COMPARTIMENTS_CAMION},
    {"lignes_baremage", Portee::abonne, Module::transport, appareil, LIGNES_BAREMAGE},
    {"reglements_chauffeur", Portee::abonne, Module::transport, appareil, REGLEMENTS_CHAUFFEUR},
    {"lignes_reglement_chauffeur", Portee::abonne, Module::transport, appareil, LIGNES_REGLEMENT_CHAUFFEUR},
    {"factures_transport", Portee::abonne, Module::transport, appareil, FACTURES_TRANSPORT},
    {"lignes_facture_transport", Portee::abonne, Module::transport, appareil, LIGNES_FACTURE_TRANSPORT},
    {"reglements_transport", Portee::abonne, Module::transport, appareil, REGLEMENTS_TRANSPORT},
    {"reglages_transport", Portee::abonne, Module::transport, appareil, REGLAGES_TRANSPORT},
}};

// Exact, case-sensitive match on the name. No array lists an `id` column, so asking for it gives
// null. The pointer refers to the table's own column and must not be freed.
const Colonne* TableSynchronisee::colonne(std::string_view nom) const {
  const auto it = std::find_if(colonnes.begin(), colonnes.end(), [&](const Colonne& c) { return c.nom == nom; });
  return it == colonnes.end() ? nullptr : &*it;
}

// A linear scan, short enough for a fixed list; the result points into CATALOGUE and stays valid
// for the whole run.
const TableSynchronisee* tableDuCatalogue(std::string_view nom) {
  const auto it = std::find_if(CATALOGUE.begin(), CATALOGUE.end(), [&](const auto& t) { return t.nom == nom; });
  return it == CATALOGUE.end() ? nullptr : &*it;
}

bool tableConnue(std::string_view nom) { return tableDuCatalogue(nom) != nullptr; }

std::string_view nomDe(TypeLocal type) {
  // No default case, so that compilers which check enumeration switches can report a type added
  // without a name. The empty text below is reached only by a value outside the enumeration.
  switch (type) {
    case TypeLocal::text: return "text";
    case TypeLocal::integer: return "integer";
    case TypeLocal::real: return "real";
  }
  return {};
}

// Everything other than `nationale` is written "abonne", so a third scope would need its own case
// here.
std::string_view nomDe(Portee portee) { return portee == Portee::nationale ? "nationale" : "abonne"; }

std::string_view nomDe(Module module) {
  switch (module) {
    case Module::socle: return "socle";
    case Module::marketeur: return "marketeur";
    case Module::transport: return "transport";
    case Module::station: return "station";
  }
  return {};
}

// Decides by column name alone, whatever the table or local type, so a renamed column silently
// falls back to 200. Names are compared whole: `ferme_motif` has to be listed although `motif` is.
// For instance `gabarit` gives 200000, `note` 4000 and `nom` 200.
std::size_t longueurMax(const Colonne& colonne) {
  constexpr std::string_view TEXTES_LIBRES[] = {"a_faire",     "adresse",        "annule_motif", "bons_manquants",
                                                "clos_motif",  "desaccord_motif", "explication",  "ferme_motif",
                                                "kilometrage_circonstance", "libelle", "message", "motif",
                                                "note",        "objet",          "reimprime_motif"};
  constexpr std::string_view GRANDS_TEXTES[] = {"gabarit", "signature", "donnees", "colonnes", "zones", "gestes"};
  if (std::find(std::begin(GRANDS_TEXTES), std::end(GRANDS_TEXTES), colonne.nom) != std::end(GRANDS_TEXTES)) {
    return 200000;
  }
  if (std::find(std::begin(TEXTES_LIBRES), std::end(TEXTES_LIBRES), colonne.nom) != std::end(TEXTES_LIBRES)) return 4000;
  return 200;
}

}  // namespace ambrelune::socle
