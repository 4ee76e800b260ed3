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
import {
  auParcDeLAbonne,
  type DecrireSaisie,
  ficheDeLaSaisie,
  lireParId,
  lireUne,
  nomDe,
  type SaisieDecrite,
  vueDeLaLigne,
} from '../socle/coques';
import { aujourdhui } from '../socle/horloge';
import { T } from './adresses';

type Lecture = (ecritures: readonly Ecriture[], base: BaseLocale) => Promise<LuesDeLaSaisie | null>;

const LIGNES_DE_LA_FACTURE = 'SELECT * FROM lignes_facture_transport WHERE facture_id = ? AND retiree_le IS NULL';
const REGLAGES = 'SELECT * FROM reglages_transport LIMIT 1';

/** The record alone, with the names of the rows it points to. */
const avecLesNoms =
  (noms: (vue: Ligne, base: BaseLocale) => Promise<LuesDeLaSaisie['noms']>): Lecture =>
  async (ecritures, base) => {
    const { ligne, vue } = await ficheDeLaSaisie(ecritures, base);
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
  const voyage = vueDeLaLigne(ecritures, 'voyages', id, ligne);
  const [station, camion, chauffeur, produit] = await Promise.all([
    nomDe(base, 'stations_livrees', voyage.station_id),
    nomDe(base, 'camions', voyage.camion_id, 'immatriculation'),
    nomDe(base, 'chauffeurs', voyage.chauffeur_id),
    nomDe(base, 'produits', voyage.produit_id),
  ]);
  return { etape, ligne, noms: { station, camion, chauffeur, produit } };
}

async function lireFacture(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesDeLaSaisie> {
  const { ligne, vue: facture } = await ficheDeLaSaisie(ecritures, base);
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
  const { ligne, vue: reglement } = await ficheDeLaSaisie(ecritures, base);
  const facture = await lireParId(base, 'factures_transport', reglement.facture_id);
  return { ligne, facture, noms: { marketeur: await nomDe(base, 'marketeurs_clients', facture?.marketeur_client_id) } };
}

async function lireForfaits(ecritures: readonly Ecriture[], base: BaseLocale): Promise<LuesDeLaSaisie> {
  const { ligne, vue: forfait } = await ficheDeLaSaisie(ecritures, base);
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
    avecLesNoms(async (papier, base) => ({ camion: await nomDe(base, 'camions', papier.camion_id, 'immatriculation') })),
  ],
  [
    'chauffeurs',
    duParc(
      avecLesNoms(async (chauffeur, base) => ({
        camion: await nomDe(base, 'camions', chauffeur.camion_habituel_id, 'immatriculation'),
      })),
    ),
  ],
  ['marketeurs_clients', avecLesNoms(async () => ({}))],
  [
    'stations_livrees',
    avecLesNoms(async (station, base) => ({ marketeur: await nomDe(base, 'marketeurs_clients', station.marketeur_client_id) })),
  ],
  ['stations_carburant', avecLesNoms(async () => ({}))],
  [
    'reglements_chauffeur',
    avecLesNoms(async (reglement, base) => ({ chauffeur: await nomDe(base, 'chauffeurs', reglement.chauffeur_id) })),
  ],
  [
    'paiements_stations_carburant',
    avecLesNoms(async (paiement, base) => ({
      stationCarburant: await nomDe(base, 'stations_carburant', paiement.station_carburant_id),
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
