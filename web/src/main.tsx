// The page's entry: the service worker settled first, the style sheet, the domain's module started (the
// sign-in form does not wait for it, every other screen does), then the application and the three
// page-wide behaviours of the forms.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './design/style.css';
import { chargerDomaine } from './domaine';
import { reecrireLesDates, suivreLesRefusDesFormulaires, unArretParGroupe } from './socle/formulaires';
import { Application } from './socle/routes';
import { lancerLeServiceWorker } from './socle/versions/nouvelleVersion';

await lancerLeServiceWorker();
// A failure shows where the module is awaited: the next screen that needs it tries again.
chargerDomaine().catch((erreur: unknown) => console.error('Le module du domaine ne se charge pas :', erreur));
suivreLesRefusDesFormulaires();
reecrireLesDates();
unArretParGroupe();
createRoot(document.getElementById('racine')!).render(
  <StrictMode>
    <Application />
  </StrictMode>,
);
