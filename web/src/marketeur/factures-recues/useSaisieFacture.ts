// What the form "Nouvelle facture" holds and how it saves: the date must read and a delay be chosen, the
// rule judges the rest; a refusal goes under the field it names, else at the foot. After a save the issuer
// and the date stay for the next invoice of the same issuer. It is filled from a refused invoice to correct.
import { useCallback, useState } from 'react';
import {
  DATE_ILLISIBLE,
  emetteurNormal,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  type LigneFacturesRecues,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { raisonDuRefus, type SaisieRefusee } from '../../socle/envois';
import { dateDepuisTexte, useEnregistrement } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { useActionsFacturesRecues } from './gestes';
import { CHOISISSEZ_LE_DELAI, DELAI_EN_JOURS_INVALIDE, FACTURE_ENREGISTREE, PAS_ENREGISTREE } from './textes';

export type ChoixDuDelai = '' | '60' | '30' | 'autre';

export interface ValeursDeLaFacture {
  emetteur: string;
  /** The supply file's id, '' for none. */
  dossierId: string;
  numero: string;
  date: string;
  objet: string;
  montant: string;
  delai: ChoixDuDelai;
  /** The days typed for "Autre". */
  autreDelai: string;
}

/** The columns a refusal may name, as the form's fields. */
export type ChampDeLaFacture = 'emetteur' | 'numero' | 'datee_du' | 'montant' | 'delai_jours';
const CHAMPS: readonly string[] = ['emetteur', 'numero', 'datee_du', 'montant', 'delai_jours'];

export const valeursDeDepart = (): ValeursDeLaFacture => ({
  emetteur: '',
  dossierId: '',
  numero: '',
  date: formaterDate(aujourdhui()),
  objet: '',
  montant: '',
  delai: '',
  autreDelai: '',
});

/** The refused row as the form shows it. */
export function valeursDuRefus(ligne: Partial<LigneFacturesRecues>): ValeursDeLaFacture {
  const delai = ligne.delai_jours ?? null;
  const choix: ChoixDuDelai = delai === 60 ? '60' : delai === 30 ? '30' : delai === null ? '' : 'autre';
  return {
    emetteur: ligne.emetteur ?? '',
    dossierId: ligne.dossier_id ?? '',
    numero: ligne.numero ?? '',
    date: ligne.datee_du ? formaterDate(ligne.datee_du) : formaterDate(aujourdhui()),
    objet: ligne.objet ?? '',
    montant: ligne.montant === undefined || ligne.montant === null ? '' : formaterEntier(ligne.montant),
    delai: choix,
    autreDelai: choix === 'autre' ? String(delai) : '',
  };
}

/** The refusal being corrected: under its field, else at the foot. */
export function erreursDuRefus(correction: SaisieRefusee | null): { champ: string | null; raison: string } | null {
  if (!correction) return null;
  return { champ: correction.champ && CHAMPS.includes(correction.champ) ? correction.champ : null, raison: raisonDuRefus(correction.refus) };
}

/** The green insert over the form after a save. */
export interface Confirmation {
  texte: string;
  id: string;
}

export function useSaisieFacture(depart: ValeursDeLaFacture, refusDeDepart: ReturnType<typeof erreursDuRefus>) {
  const actions = useActionsFacturesRecues();
  const { enCours, enregistrer } = useEnregistrement();
  const [valeurs, poserValeurs] = useState(depart);
  const [erreurs, poserErreurs] = useState<Partial<Record<ChampDeLaFacture, string>>>(
    refusDeDepart?.champ ? { [refusDeDepart.champ]: refusDeDepart.raison } : {},
  );
  const [generale, poserGenerale] = useState<string | null>(refusDeDepart && !refusDeDepart.champ ? refusDeDepart.raison : null);
  const [confirmation, poserConfirmation] = useState<Confirmation | null>(null);

  const changer = useCallback(<K extends keyof ValeursDeLaFacture>(cle: K, valeur: ValeursDeLaFacture[K]) => {
    poserValeurs((avant) => ({ ...avant, [cle]: valeur }));
  }, []);

  const sauver = (apres: (id: string) => Promise<void> | void) =>
    enregistrer(async () => {
      poserGenerale(null);
      const jour = dateDepuisTexte(valeurs.date);
      const delai = valeurs.delai === 'autre' ? entierDepuisTexte(valeurs.autreDelai) : valeurs.delai === '' ? null : Number(valeurs.delai);
      const avant: Partial<Record<ChampDeLaFacture, string>> = {};
      if (!jour) avant.datee_du = DATE_ILLISIBLE;
      if (valeurs.delai === '') avant.delai_jours = CHOISISSEZ_LE_DELAI;
      else if (delai === null || delai < 0) avant.delai_jours = DELAI_EN_JOURS_INVALIDE;
      if (!jour || delai === null || delai < 0) {
        poserErreurs(avant);
        return;
      }
      const emetteur = emetteurNormal(valeurs.emetteur);
      const montant = entierDepuisTexte(valeurs.montant) ?? 0;
      try {
        const id = await actions.enregistrerFacture({
          emetteur,
          numero: valeurs.numero,
          objet: valeurs.objet,
          datee_du: jour,
          montant,
          delai_jours: delai,
          dossier_id: valeurs.dossierId || null,
        });
        poserErreurs({});
        poserConfirmation({
          id,
          texte: FACTURE_ENREGISTREE.replace('{numéro}', valeurs.numero.trim()).replace('{émetteur}', emetteur).replace('{montant}', formaterEntier(montant)),
        });
        poserValeurs((v) => ({ ...v, dossierId: '', numero: '', objet: '', montant: '', delai: '', autreDelai: '' }));
        await apres(id);
      } catch (echec) {
        if (echec instanceof EcritureRefusee && echec.refus.champ && CHAMPS.includes(echec.refus.champ)) {
          poserErreurs({ [echec.refus.champ]: echec.raison });
        } else {
          poserErreurs({});
          poserGenerale(echec instanceof EcritureRefusee ? echec.raison : PAS_ENREGISTREE);
        }
      }
    });

  return { valeurs, changer, erreurs, generale, confirmation, enCours, sauver };
}
