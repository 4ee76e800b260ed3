// The section "Entête du marketeur" of the settings page: the name and references printed on notes
// and invoices, the note prefix with the next number it gives, and the header's preview.
import type { FormEvent } from 'react';
import {
  apercuDeLEntete,
  changementDeLEntete,
  ditLaMeme,
  type LigneReglagesMarketeur,
  prochainNumeroDesReglages,
  type SaisieDeLEntete,
} from '../../domaine';
import { useDepotsLus } from '../../donnees/referentiels';
import { Champ } from '../../socle/entree';
import { PiedDeSection, type Section, useSection } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { useSessionOuverte } from '../../socle/session';
import { useDerniersNumeros } from '../lectures';
import { useActionsReglages } from './gestes';
import { LES_REGLAGES_N_ONT_PAS_PU, REGLAGES_ENREGISTRES } from './textes';

const COLONNES = ['entete_nom', 'prefixe_bons', 'bureau', 'depot_defaut_id', 'telephone', 'rccm', 'nif', 'banque', 'compte_bancaire'] as const;

/** The texts as stored, empty for none. */
export const saisieDeLEntete = (reglages: LigneReglagesMarketeur): SaisieDeLEntete =>
  Object.fromEntries(COLONNES.map((colonne) => [colonne, reglages[colonne] ?? ''])) as SaisieDeLEntete;

export const enteteChangee = (section: Section<keyof SaisieDeLEntete>, reglages: LigneReglagesMarketeur): boolean => {
  const depart = saisieDeLEntete(reglages);
  return COLONNES.some((colonne) => !ditLaMeme(section.saisie[colonne], depart[colonne]));
};

export function useSectionEntete(reglages: LigneReglagesMarketeur) {
  return useSection(saisieDeLEntete(reglages), LES_REGLAGES_N_ONT_PAS_PU);
}

export function SectionEntete({ section, reglages, saisie: entree }: { section: Section<keyof SaisieDeLEntete>; reglages: LigneReglagesMarketeur; saisie: boolean }) {
  const { abonne } = useSessionOuverte();
  const { numeros } = useDerniersNumeros();
  const { depots } = useDepotsLus();
  const { enregistrer } = useActionsReglages();
  const { saisie, changer, erreurDe } = section;
  const annee = Number(aujourdhui().slice(0, 4));
  const prochain = prochainNumeroDesReglages(numeros, reglages, saisie.prefixe_bons, annee);
  const depot = depots.find((d) => d.id === saisie.depot_defaut_id) ?? null;
  const change = enteteChangee(section, reglages);

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!change || section.enCours) return;
    section.sauver(() => enregistrer(changementDeLEntete(saisie)));
  };
  const champ = (colonne: keyof SaisieDeLEntete, libelle: string, aide?: string) => (
    <Champ libelle={libelle} valeur={saisie[colonne]} surSaisie={(texte) => changer(colonne, texte)} erreur={erreurDe(colonne)} aide={aide} disabled={!entree} autoComplete="off" />
  );

  return (
    <section className="card" id="entete" aria-labelledby="entete-titre">
      <div className="sh">
        <div>
          <h2 id="entete-titre">{"Entête du marketeur"}</h2>
          <p>{"Le nom et les repères de {société}".replace('{société}', abonne.nom)}</p>
        </div>
      </div>
      <form className="reglages-champs" onSubmit={garder} noValidate>
        {champ('entete_nom', "Nom de la société")}
        <Champ
          libelle={"Préfixe des bons de livraison"}
          classe="m"
          valeur={saisie.prefixe_bons}
          surSaisie={(texte) => changer('prefixe_bons', texte.toUpperCase())}
          erreur={erreurDe('prefixe_bons')}
          aide={prochain.surLePrefixe ?? undefined}
          disabled={!entree}
          autoComplete="off"
        />
        {champ('bureau', "Bureau")}
        <div className="f">
          <label htmlFor="reglages-depot">{"Dépôt par défaut"}</label>
          <select id="reglages-depot" className="fi" value={saisie.depot_defaut_id} disabled={!entree} onChange={(e) => changer('depot_defaut_id', e.target.value)}>
            <option value="" />
            {depots.map((d) => (
              <option key={d.id} value={d.id}>
                {d.nom}
              </option>
            ))}
          </select>
          <div className={erreurDe('depot_defaut_id') ? 'help er' : 'help'} role={erreurDe('depot_defaut_id') ? 'alert' : undefined}>
            {erreurDe('depot_defaut_id') ?? "Proposé sur chaque bon de livraison"}
          </div>
        </div>
        <Champ libelle={"Régime par défaut"} valeur={"Réseau"} surSaisie={() => undefined} aide={"Seul régime pour l'instant"} disabled />
        {champ('telephone', "Téléphone", "Sur la facture d'un client")}
        {champ('rccm', "RCCM")}
        {champ('nif', "NIF")}
        {champ('banque', "Banque")}
        {champ('compte_bancaire', "Compte bancaire", "En bas de la facture d'un client")}
        <Champ libelle={"Prochain numéro de bon de livraison"} classe="m" valeur={prochain.numero} surSaisie={() => undefined} aide={prochain.aide} readOnly />
        <div className="reglages-apercu">
          <span className="lbl">{"Aperçu de l'entête"}</span>
          <strong>{saisie.entete_nom}</strong>
          <span>{apercuDeLEntete(saisie.bureau, depot?.nom ?? null)}</span>
        </div>
        <PiedDeSection section={section} change={change} saisie={entree} enregistre={REGLAGES_ENREGISTRES} />
      </form>
    </section>
  );
}
