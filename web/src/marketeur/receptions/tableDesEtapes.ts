// The six steps of a supply file as its card shows them: for each step and each of its states (done, to
// enter, missing, to come), the line's title, small text, value, pill, right-hand word and gesture. One
// table, read by one component, so that every text of the steps stands in one place.
import type { NomIcone, Ton } from '../../design';
import {
  type DossierVu,
  type EtatEtape,
  formaterDate,
  formaterEntier,
  formaterLitres,
  formaterTonnes,
  litresDesTonnes,
} from '../../domaine';
import {
  A_VENIR,
  APRES_LA_GARANTIE,
  APRES_LA_PRETENTION,
  APRES_LA_PROFORMA,
  APRES_LA_VALIDATION,
  AUTRE_BATEAU,
  BATEAU_ARRIVE,
  FORMULE,
  GARANTIE,
  GARANTIE_OBTENUE,
  GARANTIE_REMISE,
  LE_BATEAU_ET_SES_SOMMIERS,
  LE_DATE,
  MONTANT_BANQUE_DATE,
  MONTANT_DE_LA_PROFORMA,
  MONTANT_GNF,
  NUMERO_DU,
  OBTENUE,
  OBTENUE_LE,
  PAS_SAISI,
  PAS_SAISIE,
  POINT_MEDIAN,
  POUR_PRODUITS,
  PRETENTION_ENVOYEE,
  PROFORMA,
  QUANTITE_VALIDEE,
  REMISE,
  SAISIS_A_L_ARRIVEE,
  TONNES_ET_LITRES,
  UNE_TONNE,
  VIRGULE,
} from './textesDuDossier';

/** What a step's line shows; `geste`: the step form in place, "Compléter", or the link to an example. */
export interface LigneDEtape {
  titre: string;
  petit: string | null;
  valeur: string | null;
  pastille: { texte: string; ton: Ton; icone: NomIcone } | null;
  droite: string | null;
  gris: boolean;
  geste: 'formulaire' | 'completer' | 'exemple' | null;
}

/** What the lines are made of: the file, its product and the request's products in words. */
export interface ContexteDesEtapes {
  vu: DossierVu;
  /** "de gasoil". */
  du: string;
  /** The request's products with their articles, this file's first: "l'essence et le gasoil". */
  produits: string;
  /** The depot exit price in whole francs per litre, or null. */
  francsParLitre: number | null;
  /** Another file's arrival to show, or null. */
  exemple: string | null;
}

const ligne = (titre: string, reste: Partial<LigneDEtape> = {}): LigneDEtape => ({
  titre,
  petit: null,
  valeur: null,
  pastille: null,
  droite: null,
  gris: false,
  geste: null,
  ...reste,
});
const grise = (titre: string, droite: string, petit: string | null = null) => ligne(titre, { gris: true, droite, petit });
const manquante = (titre: string) => ligne(titre, { gris: true, droite: PAS_SAISI, geste: 'completer' });
const aSaisir = (titre: string) => ligne(titre, { geste: 'formulaire' });
const jour = (le: string | null) => (le ? LE_DATE.replace('{date}', formaterDate(le)) : null);
const joints = (parts: readonly (string | null)[]) => parts.filter((p): p is string => p !== null).join(VIRGULE) || null;
const tonnes = ({ vu }: ContexteDesEtapes, t: number) =>
  TONNES_ET_LITRES.replace('{t}', formaterTonnes(t)).replace('{litres}', formaterLitres(litresDesTonnes(t, vu.produit.litres_par_tonne)));
/** The paper covers the whole request, not this file alone. */
const deLaDemande = (piece: { dossier_id: string | null; demande_id: string | null } | null) =>
  piece !== null && piece.dossier_id === null && piece.demande_id !== null;

function petitDeLaProforma(c: ContexteDesEtapes): string | null {
  const { proforma, dossier, produit } = c.vu;
  const papier =
    proforma?.numero && proforma.proforma_le
      ? NUMERO_DU.replace('{numéro}', proforma.numero).replace('{date}', formaterDate(proforma.proforma_le))
      : (proforma?.numero ?? null);
  const formule =
    papier === null && dossier.validee_tonnes !== null && c.francsParLitre !== null
      ? FORMULE.replace('{t}', formaterTonnes(dossier.validee_tonnes))
          .replace('{litres par tonne}', formaterEntier(produit.litres_par_tonne))
          .replace('{francs par litre}', formaterEntier(c.francsParLitre))
      : null;
  return joints([papier ?? formule, deLaDemande(proforma) ? POUR_PRODUITS.replace('{produits}', c.produits) : null]);
}

function petitDeLaGarantie(c: ContexteDesEtapes): string | null {
  const garantie = c.vu.garantie!;
  const pour = deLaDemande(garantie) ? POUR_PRODUITS.replace('{produits}', c.produits) : null;
  const obtenue = garantie.obtenue_le ? OBTENUE_LE.replace('{date}', formaterDate(garantie.obtenue_le)) : null;
  if (!garantie.banque && !obtenue && !pour) return MONTANT_DE_LA_PROFORMA;
  return joints([MONTANT_GNF.replace('{montant}', formaterEntier(garantie.montant)), garantie.banque, obtenue, pour]);
}

type Cases = Record<EtatEtape, (c: ContexteDesEtapes) => LigneDEtape[]>;
const jamais = () => [];

export const TABLE_DES_ETAPES: readonly Cases[] = [
  {
    faite: (c) => [
      ligne(PRETENTION_ENVOYEE, {
        petit: jour(c.vu.dossier.pretention_le),
        valeur: c.vu.dossier.pretention_tonnes === null ? null : tonnes(c, c.vu.dossier.pretention_tonnes),
      }),
    ],
    a_saisir: () => [aSaisir(PRETENTION_ENVOYEE)],
    manquante: () => [manquante(PRETENTION_ENVOYEE)],
    a_venir: jamais,
  },
  {
    faite: (c) => [
      ligne(QUANTITE_VALIDEE, {
        petit:
          [jour(c.vu.dossier.validee_le), c.vu.receptions.length > 0 ? UNE_TONNE.replace('{n}', formaterEntier(c.vu.produit.litres_par_tonne)) : null]
            .filter((p) => p !== null)
            .join(POINT_MEDIAN) || null,
        valeur: c.vu.dossier.validee_tonnes === null ? null : tonnes(c, c.vu.dossier.validee_tonnes),
      }),
    ],
    a_saisir: () => [aSaisir(QUANTITE_VALIDEE)],
    manquante: () => [manquante(QUANTITE_VALIDEE)],
    a_venir: () => [grise(QUANTITE_VALIDEE, APRES_LA_PRETENTION)],
  },
  {
    faite: (c) => [
      ligne(PROFORMA, {
        petit: petitDeLaProforma(c),
        valeur: c.vu.proforma ? MONTANT_GNF.replace('{montant}', formaterEntier(c.vu.proforma.montant)) : null,
      }),
    ],
    a_saisir: () => [aSaisir(PROFORMA)],
    manquante: () => [manquante(PROFORMA)],
    a_venir: () => [grise(PROFORMA, APRES_LA_VALIDATION)],
  },
  {
    faite: (c) => [
      ligne(GARANTIE_OBTENUE, { petit: petitDeLaGarantie(c), pastille: { texte: OBTENUE, ton: 'ok', icone: 'coche' } }),
    ],
    a_saisir: () => [aSaisir(GARANTIE_OBTENUE)],
    manquante: () => [manquante(GARANTIE_OBTENUE)],
    a_venir: () => [grise(GARANTIE, APRES_LA_PROFORMA, MONTANT_BANQUE_DATE)],
  },
  {
    faite: (c) => [
      ligne(GARANTIE_REMISE, { petit: jour(c.vu.garantie?.remise_le ?? null), pastille: { texte: REMISE, ton: 'ok', icone: 'coche' } }),
    ],
    a_saisir: () => [aSaisir(GARANTIE_REMISE)],
    manquante: () => [grise(GARANTIE_REMISE, PAS_SAISIE, APRES_LA_GARANTIE)],
    a_venir: () => [grise(GARANTIE_REMISE, A_VENIR)],
  },
  {
    faite: (c) =>
      c.vu.receptions.map((r, rang) =>
        ligne(rang === 0 ? BATEAU_ARRIVE : AUTRE_BATEAU, { petit: r.bateau, valeur: r.arrivee_le ? formaterDate(r.arrivee_le) : null }),
      ),
    a_saisir: jamais,
    manquante: jamais,
    a_venir: (c) => [
      ligne(LE_BATEAU_ET_SES_SOMMIERS.replace('{du produit}', c.du), {
        gris: true,
        petit: SAISIS_A_L_ARRIVEE,
        droite: c.vu.franchies >= 2 && c.exemple ? null : A_VENIR,
        geste: c.vu.franchies >= 2 && c.exemple ? 'exemple' : null,
      }),
    ],
  },
];
