// The address of every marketer screen, in one place: a text, or a function of the ids that gives it.
// The route table decides which of these addresses have a screen.
const racine = '/marketeur';
const id = (valeur: string) => encodeURIComponent(valeur);

/** The query of these parameters, form-encoded in the given order, without those not given; "" for none. */
function requete(parametres: Record<string, string | undefined>): string {
  const donnes = Object.entries(parametres).filter((p): p is [string, string] => p[1] !== undefined);
  return donnes.length === 0 ? '' : `?${new URLSearchParams(donnes).toString()}`;
}

export const M = {
  accueil: racine,
  alertes: `${racine}/alertes`,
  recherche: `${racine}/recherche`,
  compte: `${racine}/compte`,
  commandes: `${racine}/bons-de-commande`,
  commandeNouvelle: `${racine}/bons-de-commande/nouveau`,
  commande: (commande: string) => `${racine}/bons-de-commande/${id(commande)}`,
  commandeModifier: (commande: string) => `${racine}/bons-de-commande/${id(commande)}/modifier`,
  bons: `${racine}/bons-de-livraison`,
  bonNouveau: `${racine}/bons-de-livraison/nouveau`,
  bonNouveauPour: (commande: string) => `${racine}/bons-de-livraison/nouveau${requete({ commande })}`,
  bon: (bon: string) => `${racine}/bons-de-livraison/${id(bon)}`,
  bonCompleter: (bon: string) => `${racine}/bons-de-livraison/${id(bon)}/completer`,
  bonSommier: (bon: string) => `${racine}/bons-de-livraison/${id(bon)}/sommier`,
  bonImprimer: (bon: string) => `${racine}/bons-de-livraison/${id(bon)}/imprimer`,
  bonImprime: (bon: string) => `${racine}/bons-de-livraison/${id(bon)}/imprime`,
  bonImprimante: (bon: string) => `${racine}/bons-de-livraison/${id(bon)}/imprimante`,
  receptions: `${racine}/receptions`,
  sommiers: `${racine}/sommiers`,
  /** The sommier list for a product, with a sommier's detail open. */
  sommiersChoisis: (choix: { produit?: string; sommier?: string }) =>
    `${racine}/sommiers${requete({ produit: choix.produit, sommier: choix.sommier })}`,
  situationSgp: `${racine}/sommiers/situation-sgp`,
  clients: `${racine}/clients`,
  client: (client: string) => `${racine}/clients/${id(client)}`,
  transporteurs: `${racine}/transporteurs`,
  apporteurs: `${racine}/ceux-qui-rapportent-l-affaire`,
  perequation: `${racine}/perequation`,
  reglements: `${racine}/reglements-des-clients`,
  /** The note list of one client over the whole time. */
  bonsDuClient: (client: string) => `${racine}/bons-de-livraison${requete({ client, periode: 'tout' })}`,
  /** The payments screen of one client over the whole time. */
  reglementsDuClientDepuisLeDebut: (client: string) => `${racine}/reglements-des-clients${requete({ client, periode: 'tout' })}`,
  /** The payments screen for one client, at its entry panel. */
  reglementsDuClient: (client: string) => `${racine}/reglements-des-clients${requete({ client })}#eq`,
  /** The payments screen for one client and one of its invoices, at its entry panel. */
  reglementDeLaFacture: (client: string, facture: string) =>
    `${racine}/reglements-des-clients${requete({ client, facture })}#eq`,
  factureClientNouvelle: `${racine}/reglements-des-clients/nouvelle-facture`,
  factureClientNouvellePour: (client: string) => `${racine}/reglements-des-clients/nouvelle-facture${requete({ client })}`,
  factureClient: (facture: string) => `${racine}/reglements-des-clients/factures/${id(facture)}`,
  facturesTransport: `${racine}/factures-des-transporteurs`,
  factures: `${racine}/factures-recues`,
  /** One received invoice in their list. */
  factureRecue: (facture: string) => `${racine}/factures-recues${requete({ facture })}`,
  /** The received invoices left to pay. */
  facturesAPayer: `${racine}/factures-recues${requete({ onglet: 'a_payer' })}`,
  /** The received invoices of one supply file, over the whole time. */
  facturesDuDossier: (dossier: string) => `${racine}/factures-recues${requete({ dossier, periode: 'tout' })}`,
  charges: `${racine}/charges`,
  resultat: `${racine}/resultat`,
  situations: `${racine}/situations`,
  referentiels: `${racine}/referentiels`,
  reglages: `${racine}/reglages`,
  impression: `${racine}/reglages/impression`,
  reprise: `${racine}/reprise-des-donnees`,
  receptionNouvelle: `${racine}/receptions/nouvelle`,
  reception: (dossier: string) => `${racine}/receptions/${id(dossier)}`,
  /** `bateau`: one of the file's ships, else its first. */
  receptionArrivee: (dossier: string, bateau?: string) => `${racine}/receptions/${id(dossier)}/arrivee${requete({ bateau })}`,
  /** `retour`: the in-app address to go back to; whoever follows it checks it first. */
  receptionArriveeNouvelle: (choix: { dossier?: string; retour?: string } = {}) =>
    `${racine}/receptions/arrivee${requete({ dossier: choix.dossier, retour: choix.retour })}`,
  clientNouveau: `${racine}/clients/nouveau`,
  clientModifier: (client: string) => `${racine}/clients/${id(client)}/modifier`,
  stationNouvelle: (client: string) => `${racine}/clients/${id(client)}/stations/nouvelle`,
  /** `retour`: the in-app address to go back to, else the client's card. */
  stationModifier: (client: string, station: string, retour?: string) =>
    `${racine}/clients/${id(client)}/stations/${id(station)}/modifier${requete({ retour })}`,
  transporteurNouveau: `${racine}/transporteurs/nouveau`,
  transporteur: (transporteur: string) => `${racine}/transporteurs/${id(transporteur)}`,
  transporteurModifier: (transporteur: string) => `${racine}/transporteurs/${id(transporteur)}/modifier`,
  apporteurNouveau: `${racine}/ceux-qui-rapportent-l-affaire/nouveau`,
  apporteur: (apporteur: string) => `${racine}/ceux-qui-rapportent-l-affaire/${id(apporteur)}`,
  apporteurModifier: (apporteur: string) => `${racine}/ceux-qui-rapportent-l-affaire/${id(apporteur)}/modifier`,
  factureTransportNouvelle: `${racine}/factures-des-transporteurs/nouvelle`,
  factureTransport: (facture: string) => `${racine}/factures-des-transporteurs/${id(facture)}`,
  utilisateurNouveau: `${racine}/reglages/utilisateurs/nouveau`,
  profils: `${racine}/reglages/profils`,
  premiereUtilisation: `${racine}/premiere-utilisation`,
  /** Phone only. */
  argent: `${racine}/argent`,
  /** Phone only: the same menu as on the desktop. */
  menu: `${racine}/menu`,
  /** A new order for that client's station, with the simulated volume when it reads. */
  commandeNouvelleSimulee: (commande: { client: string; station: string; quantite: string | null }) =>
    `${racine}/bons-de-commande/nouveau${requete({ client: commande.client, station: commande.station, quantite: commande.quantite ?? undefined })}`,
  /** A new order for that client (from its card, or once the client is saved). */
  commandeNouvellePour: (client: string) => `${racine}/bons-de-commande/nouveau${requete({ client })}`,
} as const;
