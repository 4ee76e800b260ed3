// A module's screens, written once: the desktop table, and the phone's own screens that take some of its
// addresses. From them the router's routes of each kind: on a workstation the desktop screens and, for an
// address that matches none, the placeholder; on a phone the phone screens, then every other desktop
// screen laid out for the phone, and for an address that matches nothing the module's home.
import type { ReactNode } from 'react';
import { Navigate, type RouteObject } from 'react-router';
import type { CleZone, Geste } from '../../domaine';
import { NouvelUtilisateur, ProfilsEtDroits } from '../comptes';
import { EcranDuBureau } from '../coques';
import { AVenir } from '../listes';
import { EcranDeSaisie, Zone } from '../session';

export const ADRESSE_INCONNUE = "Cette adresse n'existe pas";

export interface EcranDuModule {
  /** Under the module's home: "" for the home, "clients/:id", "referentiels/*" for an area and all under it. */
  chemin: string;
  /** The menu zone whose level opens the screen. */
  zone?: CleZone;
  /** An entry screen, with its gesture when one is named. */
  saisie?: true | Geste;
  ecran: ReactNode;
}

export interface TableDuModule {
  cle: 'marketeur' | 'transport';
  bureau: EcranDuModule[];
  /** The phone's own screens; they take these addresses from the desktop screens. */
  telephone: EcranDuModule[];
}

/** A screen not built yet, by its name. */
export const aVenir = (titre: string): ReactNode => <AVenir titre={titre} />;

const REGLAGES = 'Réglages';
const NOUVEL_UTILISATEUR = 'Nouvel utilisateur';
const PROFILS_ET_DROITS = 'Profils et droits';

/**
 * The settings address of a module with its settings page, and the two screens the page's users card
 * leads to, in the settings zone.
 */
export function ecransDesComptes(module: TableDuModule['cle'], zone: CleZone, page: ReactNode): EcranDuModule[] {
  const reglages = `/${module}/reglages`;
  const nouveau = `${reglages}/utilisateurs/nouveau`;
  const profils = `${reglages}/profils`;
  const fil = (libelle: string) => [{ libelle: REGLAGES, vers: reglages }, { libelle }];
  return [
    { chemin: 'reglages', zone, ecran: page },
    {
      chemin: 'reglages/utilisateurs/nouveau',
      zone,
      ecran: <NouvelUtilisateur fil={fil(NOUVEL_UTILISATEUR)} retour={reglages} profils={profils} />,
    },
    { chemin: 'reglages/profils', zone, ecran: <ProfilsEtDroits fil={fil(PROFILS_ET_DROITS)} /> },
  ];
}

function derriereSesPortes({ zone, saisie, ecran }: EcranDuModule): ReactNode {
  const entree = saisie === undefined ? ecran : <EcranDeSaisie geste={saisie === true ? undefined : saisie}>{ecran}</EcranDeSaisie>;
  return zone === undefined ? entree : <Zone cle={zone}>{entree}</Zone>;
}

function route(ecran: EcranDuModule, element: ReactNode): RouteObject {
  return ecran.chemin === '' ? { index: true, element } : { path: ecran.chemin, element };
}

export function routesDuBureau(table: TableDuModule): RouteObject[] {
  return [
    ...table.bureau.map((ecran) => route(ecran, derriereSesPortes(ecran))),
    { path: '*', element: <AVenir titre={ADRESSE_INCONNUE} /> },
  ];
}

export function routesDuTelephone(table: TableDuModule): RouteObject[] {
  const prises = new Set(table.telephone.map((ecran) => ecran.chemin));
  return [
    ...table.telephone.map((ecran) => route(ecran, derriereSesPortes(ecran))),
    ...table.bureau
      .filter((ecran) => !prises.has(ecran.chemin))
      .map((ecran) => route(ecran, <EcranDuBureau>{derriereSesPortes(ecran)}</EcranDuBureau>)),
    { path: '*', element: <Navigate to={`/${table.cle}`} replace /> },
  ];
}
