// The marketer's entries in "À envoyer et refusés": for the table of the entry's first write, this reads
// the rows its words need (the stored record, the names it points to, the order, invoice, supply file or
// station it cites, the settings, the lines and sommiers already on the device); the domain writes the
// words and says where to look and correct. A truck or driver of the company's own fleet is left to the
// haulier's describer.
import {
  type AdresseDuMarketeur,
  type Ecriture,
  type Ligne,
  type LuesParLeMarketeur,
  saisieDecriteMarketeur,
} from '../domaine';
import type { NomIcone } from '../design';
import type { BaseLocale } from '../donnees/baseLocale';
import { lireDestination } from '../donnees/referentiels';
import {
  type DecrireSaisie,
  ficheDeLaSaisie,
  lireParId,
  lireUne,
  nomDe,
  type SaisieDecrite,
  vueDeLaLigne,
} from '../socle/coques';
import { M } from './adresses';

type Lecture = (ecritures: readonly Ecriture[], base: BaseLocale) => Promise<LuesParLeMarketeur>;

const REGLAGES = 'SELECT * FROM reglages_marketeur LIMIT 1';
const PREMIER_DOSSIER_DE_LA_DEMANDE = 'SELECT * FROM dossiers_reception WHERE demande_id = ? ORDER BY produit_id LIMIT 1';
const SOMMIERS_DU_BATEAU = 'SELECT id, dossier_id FROM sommiers WHERE reception_id = ? ORDER BY code';
const PREMIERE_STATION = 'SELECT * FROM stations_client WHERE client_id = ? ORDER BY cree_le, nom LIMIT 1';
const LIGNES_DE_LA_FACTURE = 'SELECT id FROM lignes_facture_client WHERE facture_id = ?';
const LIGNES_DE_LA_FACTURE_DU_TRANSPORTEUR = 'SELECT id FROM lignes_facture_transporteur WHERE facture_id = ?';

const nomDeLaDestination = async (base: BaseLocale, id: unknown): Promise<string | null> =>
  typeof id === 'string' ? ((await lireDestination(base, id))?.nom ?? null) : null;

const lignesDe = (base: BaseLocale, sql: string, id: unknown): Promise<Ligne[]> =>
  typeof id === 'string' ? base.lire<Ligne>(sql, [id]) : Promise.resolve([]);

/** The record, with what else its words need, read from the record as shown. */
const avec =
  (autres: (vue: Ligne, base: BaseLocale, ecritures: readonly Ecriture[]) => Promise<LuesParLeMarketeur> = async () => ({})): Lecture =>
  async (ecritures, base) => {
    const { ligne, vue } = await ficheDeLaSaisie(ecritures, base);
    return { ligne, ...(await autres(vue, base, ecritures)) };
  };

const reglages = (base: BaseLocale) => lireUne(base, REGLAGES, []);

const lireBon = avec(async (bon, base) => {
  const [lesReglages, commande, sommier, produit] = await Promise.all([
    reglages(base),
    lireParId(base, 'bons_commande', bon.bon_commande_id),
    nomDe(base, 'sommiers', bon.sommier_id, 'code'),
    nomDe(base, 'produits', bon.produit_id),
  ]);
  return { reglages: lesReglages, commande, noms: { sommier, produit } };
});

const lireCommande = avec(async (commande, base) => {
  const [client, produit, destination, transporteur] = await Promise.all([
    nomDe(base, 'clients', commande.client_id),
    nomDe(base, 'produits', commande.produit_id),
    nomDeLaDestination(base, commande.destination_id),
    nomDe(base, 'transporteurs', commande.transporteur_id),
  ]);
  return { noms: { client, produit, destination, transporteur } };
});

const lirePieceDuDossier = avec(async (piece, base) => ({
  dossier:
    typeof piece.dossier_id === 'string'
      ? await lireParId(base, 'dossiers_reception', piece.dossier_id)
      : typeof piece.demande_id === 'string'
        ? await lireUne(base, PREMIER_DOSSIER_DE_LA_DEMANDE, [piece.demande_id])
        : null,
}));

const avecLeSommier = avec(async (ligne, base) => ({ noms: { sommier: await nomDe(base, 'sommiers', ligne.sommier_id, 'code') } }));

const lireReglement = avec(async (reglement, base) => {
  const [lesReglages, client, facture, commande] = await Promise.all([
    reglages(base),
    nomDe(base, 'clients', reglement.client_id),
    lireParId(base, 'factures_clients', reglement.facture_id),
    lireParId(base, 'bons_commande', reglement.bon_commande_id),
  ]);
  return { reglages: lesReglages, facture, commande, noms: { client } };
});

/** An invoice entry, begun on the invoice or on one of its lines. */
async function lireFactureClient(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesParLeMarketeur> {
  const { ligne, vue: premiere } = await ficheDeLaSaisie(ecritures, base);
  const ecrite = ecritures.find((e) => e.table === 'factures_clients');
  const id = ecrite?.id ?? premiere.facture_id;
  const parSaLigne = ecritures[0]!.table === 'lignes_facture_client';
  const [lesReglages, facture, lignes] = await Promise.all([
    reglages(base),
    parSaLigne ? lireParId(base, 'factures_clients', id) : Promise.resolve(ligne),
    lignesDe(base, LIGNES_DE_LA_FACTURE, id),
  ]);
  return { ligne, reglages: lesReglages, facture, lignes };
}

const lirePaiementDeFacture = avec(async (paiement, base) => {
  const duTransporteur = typeof paiement.facture_transporteur_id === 'string';
  const facture = duTransporteur
    ? await lireParId(base, 'factures_transporteur', paiement.facture_transporteur_id)
    : await lireParId(base, 'factures_recues', paiement.facture_recue_id);
  return { facture, noms: { transporteur: duTransporteur ? await nomDe(base, 'transporteurs', facture?.transporteur_id) : null } };
});

const lireFactureDeTransporteur = avec(async (facture, base, ecritures) => {
  const [transporteur, lignes] = await Promise.all([
    nomDe(base, 'transporteurs', facture.transporteur_id),
    lignesDe(base, LIGNES_DE_LA_FACTURE_DU_TRANSPORTEUR, ecritures[0]!.id),
  ]);
  return { lignes, noms: { transporteur } };
});

/** A client with the station written in the same entry, else its first station on the device. */
const lireClient = avec(async (_client, base, ecritures) => {
  const ecrite = ecritures.find((e) => e.table === 'stations_client');
  const station = ecrite
    ? await lireParId(base, 'stations_client', ecrite.id)
    : await lireUne<Ligne>(base, PREMIERE_STATION, [ecritures[0]!.id]);
  const vueDeLaStation = ecrite ? vueDeLaLigne(ecritures, 'stations_client', ecrite.id, station) : station;
  return { station, noms: { destination: await nomDeLaDestination(base, vueDeLaStation?.destination_id) } };
});

const lireStation = avec(async (station, base) => {
  const [client, destination] = await Promise.all([
    nomDe(base, 'clients', station.client_id),
    nomDeLaDestination(base, station.destination_id),
  ]);
  return { noms: { client, destination } };
});

const avecLeTransporteur = avec(async (ligne, base) => ({ noms: { transporteur: await nomDe(base, 'transporteurs', ligne.transporteur_id) } }));

const LECTURES: ReadonlyMap<string, Lecture> = new Map<string, Lecture>([
  ['bons_livraison', lireBon],
  ['bons_commande', lireCommande],
  ['dossiers_reception', avec()],
  ['proformas', lirePieceDuDossier],
  ['garanties', lirePieceDuDossier],
  ['corrections_sommier', avecLeSommier],
  ['receptions', avec(async (_reception, base, ecritures) => ({ sommiers: await lignesDe(base, SOMMIERS_DU_BATEAU, ecritures[0]!.id) }))],
  ['sommiers', avec(async (sommier, base) => ({ noms: { produit: await nomDe(base, 'produits', sommier.produit_id) } }))],
  ['situations_sgp', avec()],
  ['lignes_situation_sgp', avecLeSommier],
  ['reglements_clients', lireReglement],
  ['factures_clients', lireFactureClient],
  ['lignes_facture_client', lireFactureClient],
  ['paiements_factures', lirePaiementDeFacture],
  ['paiements_perequation', avec()],
  ['factures_transporteur', lireFactureDeTransporteur],
  ['factures_recues', avec()],
  ['charges', avec()],
  ['clients', lireClient],
  ['stations_client', lireStation],
  ['apporteurs', avec()],
  ['paiements_apporteur', avec(async (paiement, base) => ({ noms: { apporteur: await nomDe(base, 'apporteurs', paiement.apporteur_id) } }))],
  ['transporteurs', avec()],
  ['camions', avecLeTransporteur],
  ['chauffeurs', avecLeTransporteur],
  ['reglages_marketeur', async () => ({})],
]);

type AdresseAvecId = (id?: string) => string;

function adresseDe(decrite: AdresseDuMarketeur | undefined): string | undefined {
  if (!decrite) return undefined;
  const adresse = M[decrite.adresse as keyof typeof M] as string | AdresseAvecId | undefined;
  if (typeof adresse !== 'function') return adresse;
  const vers = decrite.id === undefined ? adresse() : adresse(decrite.id);
  return decrite.bateau === undefined ? vers : `${vers}?${new URLSearchParams({ bateau: decrite.bateau }).toString()}`;
}

export const decrireSaisieMarketeur: DecrireSaisie = async (ecritures, base): Promise<SaisieDecrite | null> => {
  const lecture = ecritures[0] && LECTURES.get(ecritures[0].table);
  if (!lecture) return null;
  const decrite = saisieDecriteMarketeur(ecritures, await lecture(ecritures, base));
  if (!decrite) return null;
  const { icone, vers, corriger, ...mots } = decrite;
  return { ...mots, icone: icone as NomIcone, vers: adresseDe(vers), corriger: adresseDe(corriger) };
};
