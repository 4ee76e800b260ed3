// The arrival form's entry: the ship, its day and depot as typed, and one block per product carried, each
// with its lines as typed. Built from the stored ship when an arrival is read again; turned into what
// the domain checks and writes. Nothing here decides a rule: the domain reads the codes, litres and days.
import {
  type BateauAvant,
  type BlocArrivee,
  type DossierDeLArrivee,
  formaterDate,
  formaterEntier,
  type LigneReceptions,
  litresDepuisTexte,
  litresRecus,
  type SaisieArrivee,
  type SommierAvant,
} from '../../domaine';
import { dateDepuisTexte } from '../../socle/formulaires';

export interface LigneSaisie {
  cle: string;
  /** The stored sommier's, when the line comes from the database. */
  id: string | null;
  code: string;
  reference: string;
  litres: string;
  date: string;
  /** The date was typed on the line: a change of the arrival day leaves it. */
  touchee: boolean;
  /** A delivery note already draws on the stored sommier. */
  fige: boolean;
}

export interface BlocSaisi {
  /** The file ticked, or, for a product without request, the file the save creates. */
  dossierId: string;
  produitId: string;
  /** A product with no request typed. */
  creerDossier: boolean;
  lignes: LigneSaisie[];
}

export interface EntreeArrivee {
  bateau: string;
  arrivee: string;
  depot: string;
  blocs: BlocSaisi[];
}

export const ligneVide = (date: string): LigneSaisie => ({
  cle: crypto.randomUUID(),
  id: null,
  code: '',
  reference: '',
  litres: '',
  date,
  touchee: false,
  fige: false,
});

/** This ship's sommiers in a file, as lines. */
function lignesDuBateau(dossier: DossierDeLArrivee, bateau: LigneReceptions): LigneSaisie[] {
  return dossier.sommiers
    .filter((s) => s.reception_id === bateau.id)
    .map((s) => ({
      cle: s.id,
      id: s.id,
      code: s.code,
      reference: s.reference_sgp ?? '',
      litres: formaterEntier(s.quantite_litres),
      date: formaterDate(s.ouvert_le),
      touchee: s.ouvert_le !== bateau.arrivee_le,
      fige: s.fige,
    }));
}

/** The files this ship brought sommiers to. */
export const dossiersDuBateau = (dossiers: readonly DossierDeLArrivee[], bateau: LigneReceptions | null): DossierDeLArrivee[] =>
  bateau === null ? [] : dossiers.filter((d) => d.sommiers.some((s) => s.reception_id === bateau.id));

/** The blocks at opening: the files the ship served when read again, else the file ticked beforehand. */
export function blocsDeDepart(
  dossiers: readonly DossierDeLArrivee[],
  bateau: LigneReceptions | null,
  coche: DossierDeLArrivee | null,
  arrivee: string,
): BlocSaisi[] {
  const servis = dossiersDuBateau(dossiers, bateau);
  if (servis.length > 0) {
    return servis.map((d) => ({ dossierId: d.dossier.id, produitId: d.produit.id, creerDossier: false, lignes: lignesDuBateau(d, bateau!) }));
  }
  return coche ? [{ dossierId: coche.dossier.id, produitId: coche.produit.id, creerDossier: false, lignes: [ligneVide(arrivee)] }] : [];
}

/** A line's day: none when empty, the typed text when unreadable (the check refuses it). */
const jourDeLaLigne = (date: string): string | null => (date.trim() === '' ? null : (dateDepuisTexte(date) ?? date.trim()));
/** Whole litres, or null for an empty or unreadable quantity. */
const litresDeLaLigne = (litres: string): number | null => (litres.trim() === '' ? null : litresDepuisTexte(litres));

/** The sum of the block's quantities, the unreadable ones counting 0. */
export const litresDuBloc = (bloc: BlocSaisi): number => litresRecus(bloc.lignes.map((l) => ({ litres: litresDeLaLigne(l.litres) })));

/** The blocks as the arrival check reads them. */
export const blocsAControler = (blocs: readonly BlocSaisi[]): BlocArrivee[] =>
  blocs.map((b) => ({
    dossierId: b.dossierId,
    produitId: b.produitId,
    lignes: b.lignes.map((l) => ({ code: l.code, reference: l.reference, litres: litresDeLaLigne(l.litres), ouvertLe: jourDeLaLigne(l.date) })),
  }));

/** The codes of every stored sommier the form does not show. */
export function codesDejaPris(dossiers: readonly DossierDeLArrivee[], blocs: readonly BlocSaisi[]): string[] {
  const montres = new Set(blocs.flatMap((b) => b.lignes.flatMap((l) => (l.id ? [l.id] : []))));
  return dossiers.flatMap((d) => d.sommiers.filter((s) => !montres.has(s.id)).map((s) => s.code));
}

/** What the save writes: the entry, the stored values of the ticked files' sommiers, the stored ship. */
export function aEnregistrer(
  entree: EntreeArrivee,
  arriveeLe: string,
  depotId: string | null,
  bateau: LigneReceptions | null,
  dossiers: readonly DossierDeLArrivee[],
): { saisie: SaisieArrivee; avant: Record<string, SommierAvant>; bateau: BateauAvant | null } {
  const coches = new Set(entree.blocs.map((b) => b.dossierId));
  const avant: Record<string, SommierAvant> = {};
  for (const d of dossiers) {
    if (!coches.has(d.dossier.id)) continue;
    for (const s of d.sommiers) avant[s.id] = { code: s.code, reference_sgp: s.reference_sgp, quantite_litres: s.quantite_litres, ouvert_le: s.ouvert_le };
  }
  const saisie: SaisieArrivee = {
    bateau: entree.bateau.trim(),
    arriveeLe,
    depotId,
    receptionId: bateau?.id ?? null,
    codesDejaPris: codesDejaPris(dossiers, entree.blocs),
    blocs: entree.blocs.map((b) => ({
      dossierId: b.dossierId,
      produitId: b.produitId,
      creerDossier: b.creerDossier,
      lignes: b.lignes.map((l) => ({
        id: l.id,
        code: l.code,
        reference: l.reference.trim() === '' ? null : l.reference,
        litres: litresDeLaLigne(l.litres),
        ouvertLe: jourDeLaLigne(l.date),
      })),
    })),
  };
  return { saisie, avant, bateau: bateau && { bateau: bateau.bateau, arrivee_le: bateau.arrivee_le ?? '', depot_id: bateau.depot_id } };
}
