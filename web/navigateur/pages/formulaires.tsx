// A test page: a small reminder form over the worker's database, with the form kit as the application
// installs it (root behaviours, the guard under a data router). The address's `fichier` names the test's
// database file; the clock stands on 9 November 2026, the session is open.
import { StrictMode, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { createHashRouter, Link, Outlet, RouterProvider, useNavigate, useParams } from 'react-router';
import { chargerDomaine, DATE_ILLISIBLE } from '../../src/domaine';
import { type BaseLocale, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { connecterLaBase } from '../../src/donnees/client';
import { EcritureRefusee } from '../../src/donnees/ecritureRefusee';
import { FournisseurBase, useBase, useLigne } from '../../src/donnees/lectures';
import { poserLHorloge, maintenant } from '../../src/socle/horloge';
import { annoncerLaPhase } from '../../src/socle/session/raccourcis';
import {
  avecConfirmation,
  dateDepuisTexte,
  EncartConfirmation,
  GardeDesSaisies,
  reecrireLesDates,
  suivreLesRefusDesFormulaires,
  Touches,
  unArretParGroupe,
  useEnregistrement,
  useFormulaireAuClavier,
} from '../../src/socle/formulaires';

const ABONNE = 'a0000000-0000-4000-8000-000000000001';
const UTILISATEUR = 'c0000000-0000-4000-8000-000000000001';
const GENRES = ['Alerte', 'Échéance', 'Entretien'];

declare global {
  interface Window {
    essaiFormulaires: { base: BaseLocale };
  }
}

function NouveauRappel() {
  const base = useBase();
  const naviguer = useNavigate();
  const [alerte, poserAlerte] = useState('');
  const [jusquau, poserJusquau] = useState('');
  const [genre, poserGenre] = useState('Alerte');
  const [refus, poserRefus] = useState<{ champ: string | null; message: string } | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ quitter: () => void naviguer(-1) });

  const sauver = () =>
    enregistrer(async () => {
      poserRefus(null);
      const jour = dateDepuisTexte(jusquau);
      if (jour === null) return poserRefus({ champ: 'jusquau', message: DATE_ILLISIBLE });
      const id = crypto.randomUUID();
      const donnees = { abonne_id: ABONNE, utilisateur_id: UTILISATEUR, signature: alerte.trim() ? `${genre} : ${alerte.trim()}` : null, jusquau: jour, cree_le: maintenant() };
      const contexte = { abonneId: ABONNE, utilisateurId: UTILISATEUR, appareilId: null, emetteur: false, maintenant: maintenant() };
      try {
        await base.ecrire([{ table: 'rappels_alertes', operation: 'PUT', id, donnees }], contexte);
      } catch (erreur) {
        if (!(erreur instanceof EcritureRefusee)) throw erreur;
        return poserRefus({ champ: erreur.refus.champ ?? null, message: erreur.refus.message });
      }
      void naviguer(`/rappels/${id}`, { state: avecConfirmation({ phrase: `Rappel enregistré, jusqu'au ${jusquau}.` }) });
    });

  const aide = (champ: string) =>
    refus?.champ === champ ? (
      <div className="help er" role="alert">
        {refus.message}
      </div>
    ) : null;

  return (
    <form
      ref={formulaire}
      onSubmit={(evenement) => {
        evenement.preventDefault();
        void sauver();
      }}
    >
      <h1>Nouveau rappel</h1>
      <div className="f">
        <label htmlFor="alerte">Alerte</label>
        <input id="alerte" className="fi" value={alerte} onChange={(e) => poserAlerte(e.target.value)} />
        {aide('signature')}
      </div>
      <div className="f">
        <label id="genre">Genre</label>
        <div className="seg" role="group" aria-labelledby="genre">
          {GENRES.map((g) => (
            <button key={g} type="button" className={g === genre ? 'on' : ''} aria-pressed={g === genre} onClick={() => poserGenre(g)}>
              {g}
            </button>
          ))}
        </div>
      </div>
      <div style={{ height: 1400 }} />
      <div className="f">
        <label htmlFor="jusquau">Jusqu'au</label>
        <input id="jusquau" className="fi" data-date value={jusquau} onChange={(e) => poserJusquau(e.target.value)} />
        {aide('jusquau')}
        <output aria-label="Date retenue">{jusquau}</output>
      </div>
      <div className="barre-saisie">
        <button type="button" className="btn" onClick={() => void naviguer(-1)}>
          Annuler
        </button>
        <Touches />
        <button type="submit" className="btn p" disabled={enCours}>
          Enregistrer
        </button>
      </div>
    </form>
  );
}

function FicheRappel() {
  const rappel = useLigne<{ signature: string; jusquau: string }>('rappels_alertes', useParams().id);
  if (!rappel) return null;
  return (
    <>
      <h1>{rappel.signature}</h1>
      <p>Jusqu'au {rappel.jusquau.slice(0, 10)}</p>
    </>
  );
}

function Cadre() {
  return (
    <GardeDesSaisies>
      <nav>
        <Link to="/">Accueil</Link> <Link to="/rappels/nouveau">Nouveau rappel</Link>
      </nav>
      <EncartConfirmation />
      <Outlet />
    </GardeDesSaisies>
  );
}

await chargerDomaine();
poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
annoncerLaPhase('ouverte');
reecrireLesDates();
suivreLesRefusDesFormulaires();
unArretParGroupe();
const fichier = new URLSearchParams(location.search).get('fichier') ?? 'formulaires.db';
const base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion: connecterLaBase(fichier) });
window.essaiFormulaires = { base };
const routeur = createHashRouter([
  {
    element: <Cadre />,
    children: [
      { path: '/', element: <h1>Accueil</h1> },
      { path: '/rappels/nouveau', element: <NouveauRappel /> },
      { path: '/rappels/:id', element: <FicheRappel /> },
    ],
  },
]);
createRoot(document.getElementById('racine')!).render(
  <StrictMode>
    <FournisseurBase base={base}>
      <RouterProvider router={routeur} />
    </FournisseurBase>
  </StrictMode>,
);
