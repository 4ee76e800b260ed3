// The application until the start-up's own guard and route tables take over: the design showcase, open to
// all outside the session; the entry screens over the session provider, a thin guard that shows the screen
// of the current phase, and the open application's placeholder.
import { createBrowserRouter, Navigate, Outlet, RouterProvider } from 'react-router';
import { VERSION } from './domaine';
import { FournisseurSession, useSession } from './socle/session';
import { ChoisirCode, ChoisirMotDePasse, Connexion, MotDePasseOublie, Verrou } from './socle/entree';
import { Vitrine } from './vitrine';

function AvecLaSession() {
  return (
    <FournisseurSession>
      <Outlet />
    </FournisseurSession>
  );
}

function Garde() {
  const { phase } = useSession();
  switch (phase) {
    case 'deconnecte':
      return <Navigate to="/connexion" replace />;
    case 'mot-de-passe-a-changer':
      return <ChoisirMotDePasse />;
    case 'code-a-choisir':
      return <ChoisirCode />;
    case 'verrouille':
      return <Verrou />;
    case 'ouverte':
      return (
        <main>
          <h1>Ambrelune</h1>
          <p data-testid="version">Version {VERSION}</p>
        </main>
      );
  }
}

const routeur = createBrowserRouter([
  { path: '/design', element: <Vitrine /> },
  {
    element: <AvecLaSession />,
    children: [
      { path: '/connexion', element: <Connexion /> },
      { path: '/mot-de-passe-oublie', element: <MotDePasseOublie /> },
      { path: '*', element: <Garde /> },
    ],
  },
]);

export function Application() {
  return <RouterProvider router={routeur} />;
}
