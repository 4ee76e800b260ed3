// The application: the router, whose route table is chosen once from the device kind, and the session
// provider around every address but the showcase, which opens without data (no database is opened for
// it). The entry screens stand outside the guard; every other address lies under it, and an address not
// listed goes to "/". Every screen but the sign-in form waits for the domain's module.
import type { ComponentType } from 'react';
import { createBrowserRouter, Navigate, Outlet, RouterProvider, type RouteObject } from 'react-router';
import { appareil, type GenreAppareil } from '../appareil';
import { Connexion, MotDePasseOublie } from '../entree';
import { FournisseurSession } from '../session';
import { AvecLeDomaine } from './AvecLeDomaine';
import { Garde } from './Garde';
import { TABLE_MARKETEUR } from './marketeur';
import { EnvoisDuBureau, ModuleOuvert, VersLesEnvoisDuModule } from './ModuleOuvert';
import { routesDuBureau, routesDuTelephone, type TableDuModule } from './tables';
import { TABLE_TRANSPORT } from './transport';
import { VersLAccueil } from './VersLAccueil';

/** Every address but the showcase under the session provider; `AvecLaSession` lays it out (tests give their own). */
export function tableDesRoutes(genre: GenreAppareil, AvecLaSession: ComponentType = SessionDeLaPage): RouteObject[] {
  const routesDuModule = (table: TableDuModule): RouteObject => ({
    path: `/${table.cle}`,
    element: <ModuleOuvert cle={table.cle} genre={genre} />,
    children: genre === 'poste' ? routesDuBureau(table) : routesDuTelephone(table),
  });
  return [
    // Loaded when first opened: most people never visit it.
    {
      path: '/design',
      lazy: async () => {
        const { Vitrine } = await import('../../vitrine');
        return { element: <AvecLeDomaine><Vitrine /></AvecLeDomaine> };
      },
    },
    {
      element: <AvecLaSession />,
      children: [
        { path: '/connexion', element: <Connexion /> },
        { path: '/mot-de-passe-oublie', element: <AvecLeDomaine><MotDePasseOublie /></AvecLeDomaine> },
        {
          element: <Garde />,
          children: [
            { path: '/', element: <VersLAccueil /> },
            { path: '/envois', element: genre === 'poste' ? <EnvoisDuBureau /> : <VersLesEnvoisDuModule /> },
            routesDuModule(TABLE_MARKETEUR),
            routesDuModule(TABLE_TRANSPORT),
          ],
        },
        { path: '*', element: <Navigate to="/" replace /> },
      ],
    },
  ];
}

function SessionDeLaPage() {
  return (
    <FournisseurSession>
      <Outlet />
    </FournisseurSession>
  );
}

/** Made at the first render, from the device kind decided once for the page. */
let routeur: ReturnType<typeof createBrowserRouter> | undefined;

export function Application() {
  routeur ??= createBrowserRouter(tableDesRoutes(appareil().genre));
  return <RouterProvider router={routeur} />;
}
