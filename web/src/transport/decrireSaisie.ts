// The haulier's entries in "À envoyer et refusés": for the table of the entry's first write, this reads
// the rows its words need (the stored record, the names it points to, an invoice's lines and trips, the
// settings and today's network price); the domain writes the words and says where to look and correct.
// A truck or driver of the marketer side's carriers is left to the marketer's describer.
import {
  type AdresseDecrite,
  type Ecriture,
  ESSENCE,
  type Ligne,
  type LuesDeLaSaisie,
  REGIME_RESEAU,
  saisieDecriteTransport,
  voyageDeLaSaisie,
} from '../domaine';
import type { NomIcone } from '../design';
import type { BaseLocale } from '../donnees/baseLocale';
import { lireDestination, lireStructureEnVigueur } from '../donnees/referentiels';
import { auParcDeLAbonne, colonnesEcrites, type DecrireSaisie, lireUne, nomDe, type SaisieDecrite } from '../socle/coques';
import { aujourdhui } from '../socle/horloge';
import { T } from './adresses';

type Lecture = (ecritures: readonly Ecriture[], base: BaseLocale) => Promise<LuesDeLaSaisie | null>;

const LIGNES_DE_LA_FACTURE = 'SELECT * FROM lignes_facture_transport WHERE facture_id = ? AND retiree_le IS NULL';
const REGLAGES = 'SELECT * FROM reglages_transport LIMIT 1';

const lireParId = (base: BaseLocale, table: string, id: unknown): Promise<Ligne | null> =>
  typeof id === 'string' ? lireUne(base, `SELECT * FROM "${table}" WHERE id = ?`, [id]) : Promise.resolve(null);

const nom = (base: BaseLocale, table: string, id: unknown, colonne?: string): Promise<string | null> =>
  typeof id === 'string' ? nomDe(base, table, id, colonne) : Promise.resolve(null);

/** The row as the screen shows it: what the entry wrote on it, with the stored row over it. */
function vue(ecritures: readonly Ecriture[], table: string, id: string | null, stockee: Ligne | null): Ligne {
  return { ...colonnesEcrites(ecritures.filter((e) => e.table === table && e.id === id)), ...stockee };
}

/** The entry's own record, stored and as shown. */
async function fiche(ecritures: readonly Ecriture[], base: BaseLocale): Promise<{ ligne: Ligne | null; vue: Ligne }> {
  const { table, id } = ecritures[0]!;
  const ligne = await lireParId(base, table, id);
  return { ligne, vue: vue(ecritures, table, id, ligne) };
}

/** The record alone, with the names of the rows it points to. */
const avecLesNoms =
  (noms: (vue: Ligne, base: BaseLocale) => Promise<LuesDeLaSaisie['noms']>): Lecture =>
  async (ecritures, base) => {
    const { ligne, vue } = await fiche(ecritures, base);
    return { ligne, noms: await noms(vue, base) };
  };

const duParc =
  (lecture: Lecture): Lecture =>
  async (ecritures, base) =>
    (await auParcDeLAbonne(ecritures, base)) === false ? null : lecture(ecritures, base);

async function lireVoyage(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesDeLaSaisie> {
  const premiere = ecritures[0]!;
  const etape = premiere.table === 'etapes_voyage' ? await lireParId(base, 'etapes_voyage', premiere.id) : null;
  const id = voyageDeLaSaisie(ecritures, etape);
  const ligne = await lireParId(base, 'voyages', id);
  const voyage = vue(ecritures, 'voyages', id, ligne);
  const [station, camion, chauffeur, produit] = await Promise.all([
    nom(base, 'stations_livrees', voyage.station_id),
    nom(base, 'camions', voyage.camion_id, 'immatriculation'),
    nom(base, 'chauffeurs', voyage.chauffeur_id),
    nom(base, 'produits', voyage.produit_id),
  ]);
  return { etape, ligne, noms: { station, camion, chauffeur, produit } };
}

async function lireFacture(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesDeLaSaisie> {
  const { ligne, vue: facture } = await fiche(ecritures, base);
  const [lignes, marketeur, reglages, structure] = await Promise.all([
    base.lire<Ligne>(LIGNES_DE_LA_FACTURE, [ecritures[0]!.id]),
    lireParId(base, 'marketeurs_clients', facture.marketeur_client_id),
    lireUne(base, REGLAGES, []),
    lireStructureEnVigueur(base, ESSENCE, aujourdhui(), REGIME_RESEAU),
  ]);
  const ecrites = ecritures.filter((e) => e.table === 'lignes_facture_transport').map((e) => e.donnees?.voyage_id);
  const ids = new Set([...ecrites, ...lignes.map((l) => l.voyage_id)]);
  const voyages = await Promise.all(Array.from(ids, (id) => lireParId(base, 'voyages', id)));
  return {
    ligne,
    marketeur,
    lignes,
    voyages: voyages.filter((v): v is Ligne => v !== null),
    reglages,
    prixDuReseau: structure?.prix_vente_detaillant ?? null,
    noms: { marketeur: typeof marketeur?.nom === 'string' ? marketeur.nom : null },
  };
}

async function lireReglementRecu(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesDeLaSaisie> {
  const { ligne, vue: reglement } = await fiche(ecritures, base);
  const facture = await lireParId(base, 'factures_transport', reglement.facture_id);
  return { ligne, facture, noms: { marketeur: await nom(base, 'marketeurs_clients', facture?.marketeur_client_id) } };
}

async function lireForfaits(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesDeLaSaisie> {
  const { ligne, vue: forfait } = await fiche(ecritures, base);
  const premiere = ecritures[0]!;
  const destinationId = premiere.table === 'forfaits_voyage' ? forfait.destination_id : null;
  const destination = typeof destinationId === 'string' ? await lireDestination(base, destinationId) : null;
  return { ligne, noms: { destination: destination?.nom ?? null } };
}

const LECTURES: ReadonlyMap<string, Lecture> = new Map<string, Lecture>([
  ['voyages', lireVoyage],
  ['etapes_voyage', lireVoyage],
  ['factures_transport', lireFacture],
  ['reglements_transport', lireReglementRecu],
  ['camions', duParc(avecLesNoms(async () => ({})))],
  [
    'documents_camion',
    avecLesNoms(async (papier, base) => ({ camion: await nom(base, 'camions', papier.camion_id, 'immatriculation') })),
  ],
  [
    'chauffeurs',
    duParc(
      avecLesNoms(async (chauffeur, base) => ({
        camion: await nom(base, 'camions', chauffeur.camion_habituel_id, 'immatriculation'),
      })),
    ),
  ],
  ['marketeurs_clients', avecLesNoms(async () => ({}))],
  [
    'stations_livrees',
    avecLesNoms(async (station, base) => ({ marketeur: await nom(base, 'marketeurs_clients', station.marketeur_client_id) })),
  ],
  ['stations_carburant', avecLesNoms(async () => ({}))],
  [
    'reglements_chauffeur',
    avecLesNoms(async (reglement, base) => ({ chauffeur: await nom(base, 'chauffeurs', reglement.chauffeur_id) })),
  ],
  [
    'paiements_stations_carburant',
    avecLesNoms(async (paiement, base) => ({
      stationCarburant: await nom(base, 'stations_carburant', paiement.station_carburant_id),
    })),
  ],
  ['forfaits_voyage', lireForfaits],
  ['etapes_forfait', lireForfaits],
]);

function adresseDe(decrite: AdresseDecrite | undefined): string | undefined {
  if (!decrite) return undefined;
  const adresse = T[decrite.adresse as keyof typeof T];
  return typeof adresse === 'function' ? adresse(decrite.id ?? '') : adresse;
}

export const decrireSaisieTransport: DecrireSaisie = async (ecritures, base): Promise<SaisieDecrite | null> => {
  const lecture = ecritures[0] && LECTURES.get(ecritures[0].table);
  const lues = lecture ? await lecture(ecritures, base) : null;
  const decrite = lues ? saisieDecriteTransport(ecritures, lues) : null;
  if (!decrite) return null;
  const { icone, vers, corriger, ...mots } = decrite;
  return { ...mots, icone: icone as NomIcone, vers: adresseDe(vers), corriger: adresseDe(corriger) };
};
