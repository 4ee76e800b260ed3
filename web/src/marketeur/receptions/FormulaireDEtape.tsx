// The form of one step of a supply file, in place on its card: the claim, the validation, the proforma,
// the guarantee obtained and the guarantee handed over. Its checks run in order, the first failure under
// its field; a save writes through the zone's gestures and the card shows the next step by itself.
import { type ReactNode, useEffect, useRef, useState } from 'react';
import { Pastille } from '../../design';
import {
  DATE_ILLISIBLE,
  type DossierVu,
  ecartAvecLeCalcul,
  formaterEntier,
  lireTonnes,
  litresDepuisTexte,
  tonnesValides,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { dateDepuisTexte } from '../../socle/formulaires';
import { Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import type { ActionsReceptions } from './gestes';
import {
  A_COMPLETER,
  A_SAISIR_DES_LA_REPONSE,
  A_SAISIR_MAINTENANT,
  ATTENDU,
  BANQUE,
  CE_DOSSIER,
  DATE_D_OBTENTION,
  DATE_DE_REMISE,
  DATEE_DU,
  ENVOYEE_LE,
  ETAPE_PAS_ENREGISTREE,
  EXEMPLE_DE_PROFORMA,
  GARANTIE_OBTENUE,
  GARANTIE_REMISE,
  JJ_MM_AAAA,
  LE_MONTANT_DE_LA_PROFORMA,
  LE_PAPIER_VAUT_POUR,
  MONTANT,
  MONTANT_GARANTIE_INVALIDE,
  MONTANT_PROFORMA_INVALIDE,
  N_DE_LA_PROFORMA,
  OBTENUE_LE_CHAMP,
  POINT_MEDIAN,
  PRETENTION_ENVOYEE,
  PROFORMA,
  QUANTITE_DEMANDEE_INVALIDE,
  QUANTITE_VALIDEE_INVALIDE,
  QUANTITE_VALIDEE_PAR_LA_SONAP,
  REMISE_LE,
  TONNES_DEMANDEES,
  TONNES_VALIDEES,
  TOUTE_LA_DEMANDE_PRODUITS,
  UNE_TONNE_DU_PRODUIT,
  VALIDEE_LE,
} from './textesDuDossier';

type NomDuChamp = 'tonnes' | 'le' | 'numero' | 'montant' | 'banque';
export interface SaisieDEtape {
  tonnes: string;
  le: string;
  numero: string;
  montant: string;
  banque: string;
  pourLaDemande: boolean;
}
interface RefusDEtape {
  champ: NomDuChamp | null;
  message: string;
}

const TITRES = [PRETENTION_ENVOYEE, QUANTITE_VALIDEE_PAR_LA_SONAP, PROFORMA, GARANTIE_OBTENUE, GARANTIE_REMISE];
const LIBELLES_DES_DATES = [ENVOYEE_LE, VALIDEE_LE, DATEE_DU, OBTENUE_LE_CHAMP, REMISE_LE];
/** The columns each step writes, by the field that types them: a refusal naming one stands under it. */
const COLONNES: readonly Partial<Record<string, NomDuChamp>>[] = [
  { pretention_tonnes: 'tonnes', pretention_le: 'le' },
  { validee_tonnes: 'tonnes', validee_le: 'le' },
  { numero: 'numero', proforma_le: 'le', montant: 'montant' },
  { montant: 'montant', banque: 'banque', obtenue_le: 'le' },
  { remise_le: 'le' },
];

export const saisieVide = (vu: DossierVu, etape: number): SaisieDEtape => ({
  tonnes: '',
  le: '',
  numero: '',
  montant: '',
  banque: '',
  // the guarantee starts as its proforma is attached
  pourLaDemande: etape === 3 && vu.proforma !== null && vu.proforma.dossier_id === null && vu.proforma.demande_id !== null,
});

/** Whole francs typed with or without blanks; null for what is not a whole number. */
const francs = (texte: string): number | null => (texte.trim() === '' ? null : litresDepuisTexte(texte));

/** The first problem of the step as typed, or the write it makes. */
function verifier(etape: number, vu: DossierVu, s: SaisieDEtape, actions: ActionsReceptions): RefusDEtape | (() => Promise<void>) {
  const jour = s.le.trim() === '' ? null : dateDepuisTexte(s.le);
  if (s.le.trim() !== '' && jour === null) return { champ: 'le', message: DATE_ILLISIBLE };
  const id = vu.dossier.id;
  const cible = { dossierId: id, demandeId: vu.dossier.demande_id, pourLaDemande: s.pourLaDemande };
  const montant = francs(s.montant);
  switch (etape) {
    case 0:
    case 1: {
      const tonnes = lireTonnes(s.tonnes);
      if (tonnes === null || !tonnesValides(tonnes)) return { champ: 'tonnes', message: etape === 0 ? QUANTITE_DEMANDEE_INVALIDE : QUANTITE_VALIDEE_INVALIDE };
      return () => (etape === 0 ? actions.enregistrerPretention(id, tonnes, jour) : actions.enregistrerValidation(id, tonnes, jour));
    }
    case 2:
      if (montant === null || montant <= 0) return { champ: 'montant', message: MONTANT_PROFORMA_INVALIDE };
      return () => actions.enregistrerProforma({ ...cible, proformaId: null }, { numero: s.numero.trim() || null, le: jour, montant });
    case 3:
      if (montant === null || montant <= 0) return { champ: 'montant', message: MONTANT_GARANTIE_INVALIDE };
      if (jour === null) return { champ: 'le', message: DATE_D_OBTENTION };
      return () => actions.obtenirGarantie({ ...cible, garantieId: null }, { montant, banque: s.banque.trim() || null, le: jour });
    default:
      if (jour === null) return { champ: 'le', message: DATE_DE_REMISE };
      return () => actions.remettreGarantie(vu.garantie!.id, jour);
  }
}

/** The step's form state and its save, which the card's buttons call. */
export function useFormulaireDEtape(vu: DossierVu, etape: number, actions: ActionsReceptions, fermer: () => void) {
  const [saisie, poserSaisie] = useState(() => saisieVide(vu, etape));
  const [refus, poserRefus] = useState<RefusDEtape | null>(null);
  const enregistrer = async () => {
    const resultat = verifier(etape, vu, saisie, actions);
    if (typeof resultat !== 'function') return poserRefus(resultat);
    poserRefus(null);
    try {
      await resultat();
      fermer();
    } catch (echec) {
      const champ = echec instanceof EcritureRefusee && echec.refus.champ ? (COLONNES[etape]![echec.refus.champ] ?? null) : null;
      poserRefus({ champ, message: echec instanceof EcritureRefusee ? echec.raison : ETAPE_PAS_ENREGISTREE });
    }
  };
  return { saisie, changer: (change: Partial<SaisieDEtape>) => poserSaisie((s) => ({ ...s, ...change })), refus, enregistrer };
}

interface ProprietesFormulaire {
  etape: number;
  vu: DossierVu;
  formulaire: ReturnType<typeof useFormulaireDEtape>;
  /** A missing paper completed, not the step to enter. */
  manquant: boolean;
  /** "de gasoil". */
  du: string;
  /** The request's products, when it has other files. */
  produitsDeLaDemande: string | null;
  /** The reference of the amount: the file's or request's expected proforma, the proforma for the guarantee. */
  attendu: number | null;
  /** The buttons of a missing paper's form. */
  boutons?: ReactNode;
}

export function FormulaireDEtape({ etape, vu, formulaire, manquant, du, produitsDeLaDemande, attendu, boutons }: ProprietesFormulaire) {
  const { saisie, changer, refus } = formulaire;
  const boite = useRef<HTMLDivElement>(null);
  // a missing paper's form, opened by its button, takes the cursor in its first field
  useEffect(() => {
    if (manquant) boite.current?.querySelector<HTMLInputElement>('input')?.focus();
  }, [manquant]);
  const id = `etape-${etape}`;
  const erreur = (champ: NomDuChamp) => (refus?.champ === champ ? refus.message : null);
  const pastille = manquant ? A_COMPLETER : etape === 1 ? A_SAISIR_DES_LA_REPONSE : A_SAISIR_MAINTENANT;
  const uneTonne = UNE_TONNE_DU_PRODUIT.replace('{du produit}', du).replace('{n}', formaterEntier(vu.produit.litres_par_tonne));
  const montantTape = francs(saisie.montant);
  const reference =
    attendu === null
      ? null
      : ATTENDU.replace('{n}', formaterEntier(attendu)) +
        (etape === 3 ? LE_MONTANT_DE_LA_PROFORMA : '') +
        (montantTape !== null && montantTape > 0 ? POINT_MEDIAN + ecartAvecLeCalcul(montantTape, attendu) : '');
  const date = (
    <ChampTexte
      id={`${id}-le`}
      libelle={LIBELLES_DES_DATES[etape]!}
      placeholder={JJ_MM_AAAA}
      data-date=""
      valeur={saisie.le}
      surSaisie={(le) => changer({ le })}
      erreur={erreur('le')}
    />
  );
  const unite = (champ: 'tonnes' | 'montant', libelle: string, unite: string, aide: string | null) => (
    <Champ id={`${id}-${champ}`} libelle={libelle} aide={aide} erreur={erreur(champ)}>
      <div className="u">
        <input
          id={`${id}-${champ}`}
          className={erreur(champ) ? 'fi num err' : 'fi num'}
          inputMode={champ === 'tonnes' ? 'decimal' : 'numeric'}
          value={saisie[champ]}
          onChange={(e) => changer({ [champ]: e.target.value })}
          aria-invalid={erreur(champ) ? true : undefined}
          aria-describedby={ligneDuChamp(`${id}-${champ}`)}
        />
        <span>{unite}</span>
      </div>
    </Champ>
  );
  const choix = produitsDeLaDemande !== null && (etape === 2 || etape === 3) && (
    <div className="f choix-d-etape">
      <span className="etiquette-de-choix" id={`${id}-pour`}>
        {LE_PAPIER_VAUT_POUR}
      </span>
      <div className="seg" role="group" aria-labelledby={`${id}-pour`}>
        <button type="button" aria-pressed={!saisie.pourLaDemande} onClick={() => changer({ pourLaDemande: false })}>
          {CE_DOSSIER}
        </button>
        <button type="button" aria-pressed={saisie.pourLaDemande} onClick={() => changer({ pourLaDemande: true })}>
          {TOUTE_LA_DEMANDE_PRODUITS.replace('{produits}', produitsDeLaDemande)}
        </button>
      </div>
    </div>
  );
  return (
    <div className="formulaire-d-etape" ref={boite}>
      <div className="titre-d-etape">
        <h3>{TITRES[etape]}</h3>
        <Pastille ton="pe">{pastille}</Pastille>
      </div>
      <div className="champs-d-etape">
        {etape <= 1 && unite('tonnes', etape === 0 ? TONNES_DEMANDEES : TONNES_VALIDEES, 't', uneTonne)}
        {choix}
        {etape === 2 && (
          <ChampTexte
            id={`${id}-numero`}
            libelle={N_DE_LA_PROFORMA}
            placeholder={EXEMPLE_DE_PROFORMA}
            valeur={saisie.numero}
            surSaisie={(numero) => changer({ numero })}
            erreur={erreur('numero')}
          />
        )}
        {etape === 2 && date}
        {(etape === 2 || etape === 3) && unite('montant', MONTANT, 'GNF', reference)}
        {etape === 3 && (
          <ChampTexte id={`${id}-banque`} libelle={BANQUE} valeur={saisie.banque} surSaisie={(banque) => changer({ banque })} erreur={erreur('banque')} />
        )}
        {etape !== 2 && date}
      </div>
      {refus && refus.champ === null && (
        <div className="help er" role="alert">
          {refus.message}
        </div>
      )}
      {boutons}
    </div>
  );
}
