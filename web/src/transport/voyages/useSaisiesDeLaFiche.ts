// What the trip card's sections hold as typed, with their starting values. The departure meter and the
// shortage charged follow late data (the truck's meter, the computed shortage) until the person types in
// them: each keeps its own "touched" flag rather than a value taken once.
import { useState } from 'react';
import { calculerDepotage, entierDepuisTexte, formaterDate, formaterEntier, type VoyageVu } from '../../domaine';
import { aujourdhui } from '../../socle/horloge';

export interface Saisies {
  chargeLitres: string;
  chargeLe: string;
  /** Null while not typed: the truck's meter. */
  kmDepart: string | null;
  bonsRemis: boolean;
  fraisRemis: boolean;
  fraisRemisLe: string;
  depoteLitres: string;
  depoteLe: string;
  /** Null while not typed: the computed shortage. */
  contrePlein: string | null;
  regleSurPlace: boolean;
  bonSigne: boolean;
  retourRemisLe: string;
  retourRecuPar: string;
  kmRetour: string;
}

export interface SaisiesDeLaFiche {
  valeurs: Saisies;
  /** The departure meter as shown. */
  kmDepart: string;
  /** The unloaded quantity read, or null. */
  depote: number | null;
  /** Loaded less unloaded, never below zero; null until the unloaded quantity reads. */
  manquant: number | null;
  /** The shortage charged as shown. */
  contrePlein: string;
  /** The shortage charged as typed, read; null while not typed, or unreadable. */
  contrePleinTape: number | null;
  changer(champs: Partial<Saisies>): void;
}

export function useSaisiesDeLaFiche(voyage: VoyageVu): SaisiesDeLaFiche {
  const [valeurs, poserValeurs] = useState<Saisies>(() => {
    const jour = formaterDate(aujourdhui());
    return {
      chargeLitres: formaterEntier(voyage.litres_bon),
      chargeLe: jour,
      kmDepart: null,
      bonsRemis: true,
      fraisRemis: true,
      fraisRemisLe: jour,
      depoteLitres: '',
      depoteLe: jour,
      contrePlein: null,
      regleSurPlace: false,
      bonSigne: false,
      retourRemisLe: jour,
      retourRecuPar: '',
      kmRetour: '',
    };
  });
  const kilometrage = voyage.camion?.kilometrage;
  const depote = valeurs.depoteLitres.trim() === '' ? null : entierDepuisTexte(valeurs.depoteLitres);
  const depotage = depote === null ? null : calculerDepotage(voyage.charge_litres ?? 0, depote);
  return {
    valeurs,
    kmDepart: valeurs.kmDepart ?? (kilometrage == null ? '' : formaterEntier(kilometrage)),
    depote,
    manquant: depotage?.manquant ?? null,
    contrePlein: valeurs.contrePlein ?? (depotage ? formaterEntier(depotage.contrePleinPropose) : ''),
    contrePleinTape: valeurs.contrePlein === null ? null : entierDepuisTexte(valeurs.contrePlein),
    changer: (champs) => poserValeurs((avant) => ({ ...avant, ...champs })),
  };
}
