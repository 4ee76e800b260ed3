// What the marketer and station forms share: the path, title and lead of a new record or of "Modifier la
// fiche", the values and their faults, the save and the bar. Saved, the record's card opens with its
// confirmation; "Annuler" and Esc go back to the card or the list.
import { type FormEvent, useState } from 'react';
import { useNavigate } from 'react-router';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import {
  avecConfirmation,
  BarreDuFormulaire,
  EnTeteDuFormulaire,
  useEnregistrement,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { T } from '../adresses';

const LISTE = 'Marketeurs et stations';
const MODIFIER_LA_FICHE = 'Modifier la fiche';
const NOUVEAU_MARKETEUR = 'Nouveau marketeur';
const NOUVELLE_STATION = 'Nouvelle station';
const LEAD_MARKETEUR = "Ses bons de livraison et vos factures suivent la fiche : ce qui est corrigé ici l'est partout.";
const LEAD_STATION = "Ses voyages suivent la fiche : ce qui est corrigé ici l'est partout.";
const LEAD_NOUVEAU_MARKETEUR = 'Un marketeur qui vous confie ses bons de livraison.';
const LEAD_NOUVELLE_STATION = 'Une station où vos citernes dépotent.';
const MODIFIEE = 'Fiche de {nom} modifiée.';
const MARKETEUR_ENREGISTRE = 'Marketeur enregistré : {nom}.';
const STATION_ENREGISTREE = 'Station enregistrée : {nom}.';

export type GenreDeFiche = 'marketeur' | 'station';
export type Erreurs = Partial<Record<string, string>>;

/**
 * What both forms share: path, title and lead, the values and their faults, and the save: the local checks
 * (`fautes`) stop it; a refusal shows under the field of its column when the form shows one there (`champs`),
 * else above the bar; saved, the record's card opens with its confirmation.
 */
export function useFormulaireDuClient<V extends object>(genre: GenreDeFiche, fiche: { id: string; nom: string } | null, initiale: () => V) {
  const naviguer = useNavigate();
  const retour = fiche ? (genre === 'marketeur' ? T.clientFiche(fiche.id) : T.station(fiche.id)) : T.clients;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const [valeur, poserValeur] = useState(initiale);
  const [erreurs, poserErreurs] = useState<Erreurs>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const titre = fiche ? MODIFIER_LA_FICHE : genre === 'marketeur' ? NOUVEAU_MARKETEUR : NOUVELLE_STATION;
  const fil = fiche
    ? [{ libelle: LISTE, vers: T.clients }, { libelle: fiche.nom, vers: retour }, { libelle: titre }]
    : [{ libelle: LISTE, vers: T.clients }, { libelle: titre }];
  const introduction = fiche
    ? genre === 'marketeur'
      ? LEAD_MARKETEUR
      : LEAD_STATION
    : genre === 'marketeur'
      ? LEAD_NOUVEAU_MARKETEUR
      : LEAD_NOUVELLE_STATION;
  const changer =
    <K extends keyof V>(champ: K) =>
    (v: V[K]) =>
      poserValeur((avant) => ({ ...avant, [champ]: v }));
  const sauver = (evenement: FormEvent, fautes: () => Erreurs, ecrire: () => Promise<string>, champs: readonly string[], nom: string) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      poserGenerale(null);
      const locales = fautes();
      poserErreurs(locales);
      if (Object.keys(locales).length > 0) return;
      let id: string;
      try {
        id = await ecrire();
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        const champ = echec.refus.champ;
        if (champ && champs.includes(champ)) poserErreurs({ [champ]: echec.raison });
        else poserGenerale(echec.raison);
        return;
      }
      const phrase = (fiche ? MODIFIEE : genre === 'marketeur' ? MARKETEUR_ENREGISTRE : STATION_ENREGISTREE).replace('{nom}', nom.trim());
      naviguer(genre === 'marketeur' ? T.clientFiche(id) : T.station(id), { state: avecConfirmation({ phrase }) });
    });
  };
  const enTete = <EnTeteDuFormulaire fil={fil} titre={titre} introduction={introduction} />;
  const barre = (mots: string) => <BarreDuFormulaire erreur={generale} annuler={() => naviguer(retour)} enregistrer={mots} enCours={enCours} />;
  return { formulaire, valeur, changer, erreurs, sauver, enTete, barre };
}

