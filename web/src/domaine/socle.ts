// The foundation's functions and constants, typed. Each is the C++ function of the same name.
import { appeler, quandCharge } from './module';

export type NumeroDeVersion = [majeur: number, mineur: number, correctif: number];

export let VERSION = '';
export let VERSION_MINIMALE = '';
export let ENTETE_DE_VERSION = '';
quandCharge(() => {
  VERSION = appeler('VERSION');
  VERSION_MINIMALE = appeler('VERSION_MINIMALE');
  ENTETE_DE_VERSION = appeler('ENTETE_DE_VERSION');
});

export const lireUneVersion = (texte: string): NumeroDeVersion | null => appeler('lireUneVersion', texte);
export const comparerLesVersions = (a: string, b: string): number => appeler('comparerLesVersions', a, b);
export const versionAcceptee = (version: string | null | undefined, minimale: string): boolean =>
  appeler('versionAcceptee', version ?? null, minimale);
export const laPlusRecente = (a: string, b: string): string => appeler('laPlusRecente', a, b);
