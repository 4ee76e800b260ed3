// A settings section of whole numbers, each field with its unit inside: "Les bons carburant" (the price
// per litre, typed in francs and stored in centimes) and "Seuils d'alerte". Each number is read as typed;
// one that cannot be read, or negative, shows the rule's sentence under it and nothing is written.
import type { FormEvent } from 'react';
import {
  type ColonneBorneeDesReglages,
  ditLaMeme,
  diviserArrondi,
  entierDepuisTexte,
  formaterEntier,
  type LigneReglagesTransport,
  MESSAGES_DES_BORNES_DES_REGLAGES,
  RETOUR_DU_VOYAGE_EN_RETARD_JOURS,
} from '../../domaine';
import { LES_REGLAGES_N_ONT_PAS_PU, REGLAGES_ENREGISTRES } from '../../marketeur/reglages/textes';
import { PiedDeSection, type Section, useSection } from '../../socle/formulaires';
import { useEnregistrerLesReglages } from './gestes';

const CENTIMES = 100;

export interface NombreDesReglages {
  colonne: ColonneBorneeDesReglages;
  libelle: string;
  aide: string;
  unite: string;
}

export interface DescriptionDeSection {
  id: string;
  titre: string;
  nombres: readonly NombreDesReglages[];
}

export const SECTION_DES_BONS: DescriptionDeSection = {
  id: 'bons',
  titre: 'Les bons carburant',
  nombres: [
    {
      colonne: 'prix_litre_bons_carburant',
      libelle: 'Prix du litre des bons carburant',
      aide: 'À mettre à jour quand la pompe change ; un voyage parti garde le sien',
      unite: 'GNF',
    },
  ],
};

export const SECTION_DES_SEUILS: DescriptionDeSection = {
  id: 'seuils',
  titre: "Seuils d'alerte",
  nombres: [
    {
      colonne: 'alerte_papier_jours',
      libelle: 'Avant une date',
      aide: "Les papiers des camions, le permis des chauffeurs, les pneus et l'entretien à une date",
      unite: 'jours',
    },
    { colonne: 'alerte_vidange_km', libelle: 'Avant un kilométrage', aide: "La vidange, les pneus et l'entretien au kilomètre", unite: 'km' },
    {
      colonne: 'retour_en_retard_jours',
      libelle: 'Bon de retour en retard',
      aide: 'Après la livraison, le bon de retour pas encore remis au marketeur',
      unite: 'jours',
    },
  ],
};

/** The stored value as typed: the price in whole francs, the late return 7 days when unset. */
function stocke(reglages: LigneReglagesTransport, colonne: ColonneBorneeDesReglages): number {
  if (colonne === 'prix_litre_bons_carburant') return diviserArrondi(reglages.prix_litre_bons_carburant, CENTIMES);
  if (colonne === 'retour_en_retard_jours') return reglages.retour_en_retard_jours ?? RETOUR_DU_VOYAGE_EN_RETARD_JOURS;
  return reglages[colonne];
}

const saisieDe = (description: DescriptionDeSection, reglages: LigneReglagesTransport) =>
  Object.fromEntries(description.nombres.map(({ colonne }) => [colonne, formaterEntier(stocke(reglages, colonne))])) as Record<
    ColonneBorneeDesReglages,
    string
  >;

export const nombresChanges = (description: DescriptionDeSection, section: Section<ColonneBorneeDesReglages>, reglages: LigneReglagesTransport) => {
  const depart = saisieDe(description, reglages);
  return description.nombres.some(({ colonne }) => !ditLaMeme(section.saisie[colonne], depart[colonne]));
};

export function useSectionDeNombres(description: DescriptionDeSection, reglages: LigneReglagesTransport) {
  return useSection(saisieDe(description, reglages), LES_REGLAGES_N_ONT_PAS_PU);
}

/** The value written: the francs typed × 100 for the price; null when the text does not read as one. */
function valeurEcrite(colonne: ColonneBorneeDesReglages, texte: string): number | null {
  const n = entierDepuisTexte(texte);
  if (n === null || colonne !== 'prix_litre_bons_carburant') return n;
  return Number.isSafeInteger(n * CENTIMES) ? n * CENTIMES : null;
}

interface ProprietesSectionDeNombres {
  description: DescriptionDeSection;
  section: Section<ColonneBorneeDesReglages>;
  reglages: LigneReglagesTransport;
  saisie: boolean;
}

export function SectionDeNombres({ description, section, reglages, saisie: entree }: ProprietesSectionDeNombres) {
  const enregistrer = useEnregistrerLesReglages();
  const { saisie, changer, erreurDe } = section;
  const change = nombresChanges(description, section, reglages);

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!change || section.enCours) return;
    const changement: Partial<Record<ColonneBorneeDesReglages, number>> = {};
    for (const { colonne } of description.nombres) {
      const valeur = valeurEcrite(colonne, saisie[colonne]);
      if (valeur === null) return section.poserErreur({ champ: colonne, message: MESSAGES_DES_BORNES_DES_REGLAGES[colonne] });
      changement[colonne] = valeur;
    }
    section.sauver(() => enregistrer(changement));
  };

  return (
    <section className="card" id={description.id} aria-labelledby={`${description.id}-titre`}>
      <div className="sh">
        <h2 id={`${description.id}-titre`}>{description.titre}</h2>
      </div>
      <form onSubmit={garder} noValidate>
        {description.nombres.map(({ colonne, libelle, aide, unite }) => {
          const erreur = erreurDe(colonne);
          const id = `reglage-${colonne}`;
          return (
            <div key={colonne} className="reglages-seuil">
              <div className="f">
                <label htmlFor={id}>{libelle}</label>
                <span className="pr">
                  <input
                    id={id}
                    className={erreur ? 'fi num err' : 'fi num'}
                    inputMode="numeric"
                    autoComplete="off"
                    value={saisie[colonne]}
                    disabled={!entree}
                    aria-invalid={erreur ? true : undefined}
                    aria-describedby={`${id}-ligne`}
                    onChange={(e) => changer(colonne, e.target.value)}
                  />
                  <span>{unite}</span>
                </span>
                <div className={erreur ? 'help er' : 'help'} role={erreur ? 'alert' : undefined} id={`${id}-ligne`}>
                  {erreur ?? aide}
                </div>
              </div>
            </div>
          );
        })}
        <PiedDeSection section={section} change={change} saisie={entree} enregistre={REGLAGES_ENREGISTRES} />
      </form>
    </section>
  );
}
