// A list's settings live in its page address (`?client=…&q=…&page=2`), so that a reload, a shared address
// or the way back gives the list as it was left. A setter replaces the history entry and keeps the anchor
// and the scroll; since the router takes a new address asynchronously, the address a setter has just made
// is kept here, once for the page, and read at once by every list of the screen until the router has it.
import { useCallback, useEffect, useMemo, useRef, useSyncExternalStore } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { type Periode, periodeDepuisCle } from '../../domaine';
import { aujourdhui } from '../horloge';

/** The parameter of the page number; changing any other one brings the list back to its first page. */
export const PARAMETRE_PAGE = 'page';
export const PARAMETRE_RECHERCHE = 'q';
export const PARAMETRE_PERIODE = 'periode';

/** The address a setter has made and the router has not taken yet. */
let enAttente: { chemin: string; requete: string } | null = null;
const abonnes = new Set<() => void>();

function poserEnAttente(suivante: typeof enAttente): void {
  enAttente = suivante;
  for (const abonne of abonnes) abonne();
}
const sAbonner = (abonne: () => void) => {
  abonnes.add(abonne);
  return () => abonnes.delete(abonne);
};
const lireEnAttente = () => enAttente;

/** The query of the screen's address as its lists see it: the one just set, else the router's. */
function useRequeteDeLAdresse(): string {
  const { pathname, search } = useLocation();
  const attente = useSyncExternalStore(sAbonner, lireEnAttente, lireEnAttente);
  useEffect(() => {
    if (attente && (attente.chemin !== pathname || attente.requete === search)) poserEnAttente(null);
  }, [attente, pathname, search]);
  return attente && attente.chemin === pathname ? attente.requete : search;
}

type Naviguer = ReturnType<typeof useNavigate>;

/** Writes one parameter in the screen's address (none, or `defaut`, takes it away). */
function poserLeParametre(
  cle: string,
  nouvelle: string | null,
  defaut: string | null,
  ou: { pathname: string; hash: string; duRouteur: string; naviguer: Naviguer },
): void {
  const parametres = new URLSearchParams(enAttente?.chemin === ou.pathname ? enAttente.requete : ou.duRouteur);
  if (nouvelle === null || nouvelle === defaut) parametres.delete(cle);
  else parametres.set(cle, nouvelle);
  if (cle !== PARAMETRE_PAGE) parametres.delete(PARAMETRE_PAGE);
  const texte = parametres.toString();
  const suivante = texte === '' ? '' : `?${texte}`;
  poserEnAttente({ chemin: ou.pathname, requete: suivante });
  ou.naviguer({ pathname: ou.pathname, search: suivante, hash: ou.hash }, { replace: true, preventScrollReset: true });
}

const lireParametre = (requete: string, cle: string, defaut: string | null): string | null => {
  const brute = new URLSearchParams(requete).get(cle);
  return brute === null || (brute === '' && defaut === null) ? defaut : brute;
};

/** The parameter's value (an empty one reads as none) and its setter; `defaut` when absent. */
export function useParametre(cle: string, defaut: string | null = null): [string | null, (valeur: string | null) => void] {
  const { pathname, search, hash } = useLocation();
  const naviguer = useNavigate();
  const requete = useRequeteDeLAdresse();
  const duRouteur = useRef(search);
  duRouteur.current = search;
  const poser = useCallback(
    (nouvelle: string | null) => poserLeParametre(cle, nouvelle, defaut, { pathname, hash, duRouteur: duRouteur.current, naviguer }),
    [cle, defaut, pathname, hash, naviguer],
  );
  return [lireParametre(requete, cle, defaut), poser];
}

/** Several parameters without default (a list's filters), each with its setter; `cles` must not change. */
export function useParametres<F extends string>(
  cles: readonly F[],
): [Record<F, string | null>, Record<F, (valeur: string | null) => void>] {
  const { pathname, search, hash } = useLocation();
  const naviguer = useNavigate();
  const requete = useRequeteDeLAdresse();
  const duRouteur = useRef(search);
  duRouteur.current = search;
  const valeurs = useMemo(
    () => Object.fromEntries(cles.map((cle) => [cle, lireParametre(requete, cle, null)])) as Record<F, string | null>,
    [cles, requete],
  );
  const poseurs = useMemo(
    () =>
      Object.fromEntries(
        cles.map((cle) => [
          cle,
          (nouvelle: string | null) => poserLeParametre(cle, nouvelle, null, { pathname, hash, duRouteur: duRouteur.current, naviguer }),
        ]),
      ) as Record<F, (valeur: string | null) => void>,
    [cles, pathname, hash, naviguer],
  );
  return [valeurs, poseurs];
}

/** A value among `possibles` (a tab, a sort); an unknown one reads as `defaut`. */
export function useChoixDansLAdresse<T extends string>(
  cle: string,
  possibles: readonly T[],
  defaut: T,
): [T, (valeur: T) => void] {
  const [valeur, poser] = useParametre(cle, defaut);
  const connue = possibles.find((p) => p === valeur) ?? defaut;
  return [connue, poser as (valeur: T) => void];
}

/** A value among `possibles` or none (a grouping, a filter of known values); an unknown one reads as none. */
export function useChoixFacultatifDansLAdresse<T extends string>(
  cle: string,
  possibles: readonly T[],
): [T | null, (valeur: T | null) => void] {
  const [valeur, poser] = useParametre(cle);
  return [possibles.find((p) => p === valeur) ?? null, poser as (valeur: T | null) => void];
}

/** The period of the address, read from today's date; `defaut` when absent or unreadable. */
export function usePeriodeDansLAdresse(defaut: Periode): [Periode, (periode: Periode) => void] {
  const [cle, poserCle] = useParametre(PARAMETRE_PERIODE, defaut.cle);
  const periode = (cle === null ? null : periodeDepuisCle(cle, aujourdhui())) ?? defaut;
  const poser = useCallback((suivante: Periode) => poserCle(suivante.cle), [poserCle]);
  return [periode, poser];
}

/** The search text (empty when none) and its setter; an empty text removes it. */
export function useRechercheDansLAdresse(): [string, (texte: string) => void] {
  const [texte, poser] = useParametre(PARAMETRE_RECHERCHE);
  const poserTexte = useCallback((suivant: string) => poser(suivant === '' ? null : suivant), [poser]);
  return [texte ?? '', poserTexte];
}
