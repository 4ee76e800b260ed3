// What the form "Nouvelle charge" holds and how it saves: the kind moves the attachment to one it
// allows, the day comes from the attachment, the rule answers the rest; a refusal goes under the field it
// names, else under the fields. It is filled from a monthly charge to correct, or from a refused charge.
import { useCallback, useState } from 'react';
import {
  type ChargeAConfirmer,
  formaterDate,
  formaterEntier,
  entierDepuisTexte,
  type GenreChargeSaisi,
  jourSelonLeRattachement,
  type LigneCharges,
  rattachementsPossibles,
  type RattachementCharge,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { raisonDuRefus, type SaisieRefusee } from '../../socle/envois';
import { dateDepuisTexte, useEnregistrement } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { useActionsCharges } from './gestes';
import { CHARGE_ENREGISTREE, CHARGE_PAS_ENREGISTREE_REESSAYEZ, CHOISISSEZ_LA_LIVRAISON, ECRIVEZ_LA_DATE } from './textes';

export interface ValeursDeLaCharge {
  genre: GenreChargeSaisi;
  libelle: string;
  montant: string;
  rattachement: RattachementCharge;
  mois: string;
  chaqueMois: boolean;
  bonId: string;
  /** The chosen note's day. */
  jourDuBon: string | null;
  sommierId: string;
  date: string;
}

/** The columns a refusal may name, as the form's fields. */
export type ChampDeLaCharge = 'genre' | 'libelle' | 'montant' | 'rattachement' | 'bon_livraison_id' | 'mois' | 'sommier_id' | 'date_charge';
const CHAMPS: readonly string[] = ['genre', 'libelle', 'montant', 'rattachement', 'bon_livraison_id', 'mois', 'sommier_id', 'date_charge'];

/** What the panel over the fields says: the green confirmation or a failure. */
export interface Annonce {
  ton: 'ok' | 'er';
  texte: string;
}

export function valeursDeDepart(moisCourant: string): ValeursDeLaCharge {
  return {
    genre: 'frais',
    libelle: '',
    montant: '',
    rattachement: 'mois',
    mois: moisCourant,
    chaqueMois: false,
    bonId: '',
    jourDuBon: null,
    sommierId: '',
    date: formaterDate(aujourdhui()),
  };
}

/** "Corriger" on a monthly charge: its kind, label and amount for the current month, offered again. */
export function valeursDeLOffre(offre: ChargeAConfirmer, moisCourant: string): ValeursDeLaCharge {
  return {
    ...valeursDeDepart(moisCourant),
    genre: offre.genre,
    libelle: offre.libelle,
    montant: formaterEntier(offre.montant),
    chaqueMois: true,
  };
}

/** The refused row as the form shows it. */
export function valeursDuRefus(ligne: Partial<LigneCharges>, moisCourant: string): ValeursDeLaCharge {
  const depart = valeursDeDepart(moisCourant);
  return {
    genre: ligne.genre === 'salaire' ? 'salaire' : 'frais',
    libelle: ligne.libelle ?? '',
    montant: ligne.montant === undefined || ligne.montant === null ? '' : formaterEntier(ligne.montant),
    rattachement: (ligne.rattachement as RattachementCharge | undefined) ?? 'mois',
    mois: ligne.mois ?? depart.mois,
    chaqueMois: ligne.chaque_mois === 1,
    bonId: ligne.bon_livraison_id ?? '',
    jourDuBon: null,
    sommierId: ligne.sommier_id ?? '',
    date: ligne.date_charge ? formaterDate(ligne.date_charge) : depart.date,
  };
}

/** The refusal being corrected under its field, else under the fields. */
export function erreursDuRefus(correction: SaisieRefusee | null): { champ: string | null; raison: string } | null {
  if (!correction) return null;
  const raison = raisonDuRefus(correction.refus);
  return { champ: correction.champ && CHAMPS.includes(correction.champ) ? correction.champ : null, raison };
}

/** `premierSommier`: the sommier chosen while none is. */
export function useSaisieCharge(
  depart: ValeursDeLaCharge,
  refusDeDepart: ReturnType<typeof erreursDuRefus>,
  premierSommier: string | null,
) {
  const actions = useActionsCharges();
  const { enCours, enregistrer } = useEnregistrement();
  const [valeurs, poserValeurs] = useState(depart);
  const [erreurs, poserErreurs] = useState<Partial<Record<ChampDeLaCharge, string>>>(
    refusDeDepart?.champ ? { [refusDeDepart.champ]: refusDeDepart.raison } : {},
  );
  const [generale, poserGenerale] = useState<string | null>(refusDeDepart && !refusDeDepart.champ ? refusDeDepart.raison : null);
  const [annonce, poserAnnonce] = useState<Annonce | null>(null);

  const changer = useCallback(<K extends keyof ValeursDeLaCharge>(cle: K, valeur: ValeursDeLaCharge[K]) => {
    poserValeurs((avant) => {
      const apres = { ...avant, [cle]: valeur };
      // A kind that does not allow the chosen attachment moves it to its first allowed one.
      if (cle === 'genre') {
        const possibles = rattachementsPossibles(valeur as string);
        if (!possibles.includes(apres.rattachement)) apres.rattachement = possibles[0] ?? 'mois';
      }
      return apres;
    });
    if (cle === 'genre') poserErreurs((avant) => ({ ...avant, rattachement: undefined }));
  }, []);

  const remplir = useCallback((nouvelles: ValeursDeLaCharge) => {
    poserValeurs(nouvelles);
    poserErreurs({});
    poserGenerale(null);
  }, []);

  /** Answers the new charge's id once written, or null. */
  const sauver = (apres: (id: string) => Promise<void> | void) =>
    enregistrer(async () => {
      const bonId = valeurs.bonId || null;
      const sommierId = valeurs.sommierId || premierSommier;
      poserAnnonce(null);
      poserGenerale(null);
      if (valeurs.rattachement === 'livraison' && !bonId) {
        poserErreurs({ rattachement: CHOISISSEZ_LA_LIVRAISON });
        return;
      }
      const jourTape = valeurs.rattachement === 'livraison' ? valeurs.jourDuBon : dateDepuisTexte(valeurs.date);
      const jour = jourSelonLeRattachement(valeurs.rattachement, valeurs.mois, jourTape, aujourdhui());
      if (!jour) {
        poserErreurs({ date_charge: ECRIVEZ_LA_DATE });
        return;
      }
      const montant = entierDepuisTexte(valeurs.montant) ?? 0;
      try {
        const id = await actions.enregistrerCharge({
          genre: valeurs.genre,
          libelle: valeurs.libelle,
          montant,
          rattachement: valeurs.rattachement,
          bon_livraison_id: valeurs.rattachement === 'livraison' ? bonId : null,
          mois: valeurs.rattachement === 'mois' ? valeurs.mois : null,
          sommier_id: valeurs.rattachement === 'sommier' ? sommierId : null,
          date_charge: jour,
          chaque_mois: valeurs.rattachement === 'mois' && valeurs.chaqueMois,
        });
        poserErreurs({});
        poserAnnonce({
          ton: 'ok',
          texte: CHARGE_ENREGISTREE.replace('{libellé}', valeurs.libelle.trim()).replace('{montant}', formaterEntier(montant)),
        });
        poserValeurs((avant) => ({ ...avant, libelle: '', montant: '', chaqueMois: false }));
        await apres(id);
      } catch (echec) {
        if (echec instanceof EcritureRefusee && echec.refus.champ && CHAMPS.includes(echec.refus.champ)) {
          poserErreurs({ [echec.refus.champ]: echec.raison });
        } else {
          poserErreurs({});
          poserGenerale(echec instanceof EcritureRefusee ? echec.raison : CHARGE_PAS_ENREGISTREE_REESSAYEZ);
        }
      }
    });

  return { valeurs, changer, remplir, erreurs, generale, annonce, poserAnnonce, enCours, sauver };
}
