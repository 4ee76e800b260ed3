// The section "La facture" of the haulier's settings: what every printed invoice carries, in two columns.
// The prefix and the VAT key are frozen once the company has an invoice (switched off, kept focusable to
// say why), and then written with their stored values.
import type { FormEvent } from 'react';
import {
  ditLaMeme,
  formaterTelephone,
  type LigneReglagesTransport,
  prochainNumeroFacture,
  RETENUE_POURCENT,
  TELEPHONE_ILLISIBLE,
  telephoneDepuisTexte,
  TVA_POURCENT,
} from '../../domaine';
import { LES_REGLAGES_N_ONT_PAS_PU, REGLAGES_ENREGISTRES } from '../../marketeur/reglages/textes';
import { Champ } from '../../socle/entree';
import { PiedDeSection, type Section, useSection } from '../../socle/formulaires';
import { useEnregistrerLesReglages } from './gestes';

const COLONNES = ['prefixe_factures', 'cle_tva', 'adresse', 'telephone', 'rccm', 'nif', 'banque', 'compte_bancaire'] as const;
type ColonneDeLaFacture = (typeof COLONNES)[number];
const MENTIONS = ['adresse', 'rccm', 'nif', 'banque', 'compte_bancaire'] as const;
const PREFIXE_VIDE = 'VQM';

/** The texts as stored: the telephone in groups, the VAT key "1" or "0". */
const saisieDeLaFacture = (reglages: LigneReglagesTransport): Record<ColonneDeLaFacture, string> => ({
  prefixe_factures: reglages.prefixe_factures,
  cle_tva: reglages.cle_tva === 1 ? '1' : '0',
  adresse: reglages.adresse ?? '',
  telephone: reglages.telephone ? formaterTelephone(reglages.telephone) : '',
  rccm: reglages.rccm ?? '',
  nif: reglages.nif ?? '',
  banque: reglages.banque ?? '',
  compte_bancaire: reglages.compte_bancaire ?? '',
});

export const factureChangee = (section: Section<ColonneDeLaFacture>, reglages: LigneReglagesTransport): boolean => {
  const depart = saisieDeLaFacture(reglages);
  return COLONNES.some((colonne) => !ditLaMeme(section.saisie[colonne], depart[colonne]));
};

export function useSectionFacture(reglages: LigneReglagesTransport) {
  return useSection(saisieDeLaFacture(reglages), LES_REGLAGES_N_ONT_PAS_PU);
}

interface ProprietesSectionFacture {
  section: Section<ColonneDeLaFacture>;
  reglages: LigneReglagesTransport;
  /** The company has an invoice: the prefix and the VAT key no longer change. */
  fige: boolean;
  saisie: boolean;
}

export function SectionFacture({ section, reglages, fige, saisie: entree }: ProprietesSectionFacture) {
  const enregistrer = useEnregistrerLesReglages();
  const { saisie, changer, erreurDe } = section;
  const change = factureChangee(section, reglages);
  const avecCle = saisie.cle_tva === '1';
  const prefixe = saisie.prefixe_factures.trim();

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!change || section.enCours) return;
    const telephone = saisie.telephone.trim() === '' ? null : telephoneDepuisTexte(saisie.telephone);
    if (saisie.telephone.trim() !== '' && telephone === null) return section.poserErreur({ champ: 'telephone', message: TELEPHONE_ILLISIBLE });
    const mentions = Object.fromEntries(MENTIONS.map((colonne) => [colonne, saisie[colonne].trim() || null]));
    section.sauver(() =>
      enregistrer({
        prefixe_factures: fige ? reglages.prefixe_factures : prefixe.toUpperCase(),
        cle_tva: fige ? reglages.cle_tva : avecCle ? 1 : 0,
        ...mentions,
        telephone,
      }),
    );
  };
  const champ = (colonne: (typeof MENTIONS)[number] | 'telephone', libelle: string, classe?: string, aide?: string) => (
    <Champ
      libelle={libelle}
      classe={classe}
      valeur={saisie[colonne]}
      surSaisie={(texte) => changer(colonne, texte)}
      erreur={erreurDe(colonne)}
      aide={aide}
      disabled={!entree}
      autoComplete="off"
    />
  );
  const aideDeLaCle = fige
    ? 'Vos factures sont faites avec elle : elle ne change plus'
    : avecCle
      ? `TVA ${TVA_POURCENT} % ; le marketeur retient ${RETENUE_POURCENT} % du transport`
      : 'Sans TVA ni retenue';
  const erreurDeLaCle = erreurDe('cle_tva');

  return (
    <section className="card" id="facture" aria-labelledby="facture-titre">
      <div className="sh">
        <div>
          <h2 id="facture-titre">La facture</h2>
          <p>Ce que porte chaque facture imprimée, en tête et en bas</p>
        </div>
      </div>
      <form className="reglages-champs" onSubmit={garder} noValidate>
        <Champ
          libelle="Préfixe des factures"
          classe="m"
          valeur={saisie.prefixe_factures}
          surSaisie={(texte) => changer('prefixe_factures', texte.toUpperCase())}
          erreur={erreurDe('prefixe_factures')}
          aide={fige ? 'Des factures le portent déjà : il ne change plus' : `La première facture : ${prochainNumeroFacture(prefixe || PREFIXE_VIDE, [])}`}
          disabled={!entree}
          readOnly={fige}
          aria-disabled={fige || undefined}
          autoComplete="off"
        />
        <div className="f">
          <span className="lbl-champ" id="cle-tva-libelle">
            Clé TVA
          </span>
          <label className="cible">
            <input
              type="checkbox"
              checked={avecCle}
              disabled={!entree}
              aria-disabled={fige || undefined}
              aria-describedby="cle-tva-ligne"
              aria-invalid={erreurDeLaCle ? true : undefined}
              onChange={(e) => {
                if (!fige) changer('cle_tva', e.target.checked ? '1' : '0');
              }}
            />{' '}
            Vous avez la clé TVA
          </label>
          <div className={erreurDeLaCle ? 'help er' : 'help'} role={erreurDeLaCle ? 'alert' : undefined} id="cle-tva-ligne">
            {erreurDeLaCle ?? aideDeLaCle}
          </div>
        </div>
        {champ('adresse', 'Adresse')}
        {champ('telephone', 'Téléphone', 'num')}
        {champ('rccm', 'RCCM', 'm')}
        {champ('nif', 'NIF', 'm')}
        {champ('banque', 'Banque')}
        {champ('compte_bancaire', 'Compte bancaire', 'm', 'En bas de la facture, avec le total en lettres')}
        <PiedDeSection section={section} change={change} saisie={entree} enregistre={REGLAGES_ENREGISTRES} />
      </form>
    </section>
  );
}
