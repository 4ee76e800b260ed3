// The section "Seuils d'alerte" of the settings page: each threshold with its unit, its field and what
// it says today, the typed value counting as soon as it reads as a whole number.
import type { FormEvent } from 'react';
import { Link } from 'react-router';
import { Icone, Pastille } from '../../design';
import { changementDesSeuils, type ColonneDeSeuil, ditLaMeme, formaterEntier, type LigneReglagesMarketeur, RETOUR_EN_RETARD_JOURS, type SaisieDesSeuils } from '../../domaine';
import { PiedDeSection, type Section, useSection } from '../../socle/formulaires';
import { M } from '../adresses';
import { useActionsReglages } from './gestes';
import { useChiffresDesSeuils } from './lectures';
import { LES_REGLAGES_N_ONT_PAS_PU, REGLAGES_ENREGISTRES } from './textes';

const LITRES = 'L';
const JOURS = 'jours';
const SEUILS: { colonne: ColonneDeSeuil; libelle: string; unite: string }[] = [
  { colonne: 'seuil_bas_essence_litres', libelle: "Sommier bas, essence", unite: LITRES },
  { colonne: 'seuil_bas_gasoil_litres', libelle: "Sommier bas, gasoil", unite: LITRES },
  { colonne: 'seuil_ecart_sgp_litres', libelle: "Écart avec la SGP", unite: LITRES },
  { colonne: 'rappel_echeance_jours', libelle: "Rappel d'échéance, avant la date", unite: JOURS },
  { colonne: 'retour_en_retard_jours', libelle: "Bon de retour en retard, après la livraison", unite: JOURS },
];

/** The five thresholds written with their thousands; the late return 7 days when none. */
const saisieDesSeuils = (reglages: LigneReglagesMarketeur): SaisieDesSeuils =>
  Object.fromEntries(
    SEUILS.map(({ colonne }) => [colonne, formaterEntier(reglages[colonne] ?? (colonne === 'retour_en_retard_jours' ? RETOUR_EN_RETARD_JOURS : 0))]),
  ) as SaisieDesSeuils;

export const seuilsChanges = (section: Section<ColonneDeSeuil>, reglages: LigneReglagesMarketeur): boolean => {
  const depart = saisieDesSeuils(reglages);
  return SEUILS.some(({ colonne }) => !ditLaMeme(section.saisie[colonne], depart[colonne]));
};

export function useSectionSeuils(reglages: LigneReglagesMarketeur) {
  return useSection(saisieDesSeuils(reglages), LES_REGLAGES_N_ONT_PAS_PU);
}

export function SectionSeuils({ section, reglages, saisie: entree }: { section: Section<ColonneDeSeuil>; reglages: LigneReglagesMarketeur; saisie: boolean }) {
  const { enregistrer } = useActionsReglages();
  const { saisie, changer, erreurDe } = section;
  const chiffres = useChiffresDesSeuils(saisie);
  const change = seuilsChanges(section, reglages);

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!change || section.enCours) return;
    const lu = changementDesSeuils(saisie);
    if ('defaut' in lu) return section.poserErreur(lu.defaut);
    section.sauver(() => enregistrer(lu.changement));
  };

  return (
    <section className="card" id="seuils" aria-labelledby="seuils-titre">
      <div className="sh">
        <div>
          <h2 id="seuils-titre">{"Seuils d'alerte"}</h2>
          <p>{"Au-delà du seuil, une alerte paraît à l'accueil, en couleur et avec un mot"}</p>
        </div>
      </div>
      <form onSubmit={garder} noValidate>
        {SEUILS.map(({ colonne, libelle, unite }) => {
          const chiffre = chiffres.find((c) => c.cle === colonne);
          const erreur = erreurDe(colonne);
          return (
            <div key={colonne} className="reglages-seuil">
              <div className="f">
                <label htmlFor={`seuil-${colonne}`}>{libelle}</label>
                <span className={unite === LITRES ? 'u' : 'pr'}>
                  <input
                    id={`seuil-${colonne}`}
                    className={erreur ? 'fi num err' : 'fi num'}
                    inputMode="numeric"
                    autoComplete="off"
                    value={saisie[colonne]}
                    disabled={!entree}
                    aria-invalid={erreur ? true : undefined}
                    onChange={(e) => changer(colonne, e.target.value)}
                  />
                  <span>{unite}</span>
                </span>
                {erreur && (
                  <div className="help er" role="alert">
                    {erreur}
                  </div>
                )}
              </div>
              <div className="reglages-chiffre">
                {chiffre?.libelle && <span className="lbl">{chiffre.libelle}</span>}
                {chiffre && <strong>{chiffre.valeur}</strong>}
                {chiffre?.pastille && (
                  <Pastille ton={chiffre.pastille.ton} icone={chiffre.pastille.icone}>
                    {chiffre.pastille.libelle}
                  </Pastille>
                )}
                {colonne === 'rappel_echeance_jours' && <Link to={M.factures}>{"Voir"}</Link>}
              </div>
            </div>
          );
        })}
        <PiedDeSection section={section} change={change} saisie={entree} enregistre={REGLAGES_ENREGISTRES} />
        <p className="reglages-note">
          <Icone nom="cloche" />
          {"Ces alertes paraissent à l'accueil et sur la cloche de la barre du haut."} <Link to={M.alertes}>{"Voir les alertes"}</Link>
        </p>
      </form>
    </section>
  );
}
