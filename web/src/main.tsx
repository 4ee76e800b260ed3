// The page's entry: the service worker settled first, the style sheet, the domain, then the application
// and the three page-wide behaviours of the forms.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './design/style.css';
import { chargerDomaine } from './domaine';
import { reecrireLesDates, suivreLesRefusDesFormulaires, unArretParGroupe } from './socle/formulaires';
import { Application } from './socle/routes';
import { lancerLeServiceWorker } from './socle/versions/nouvelleVersion';

await lancerLeServiceWorker();
await chargerDomaine();
suivreLesRefusDesFormulaires();
reecrireLesDates();
unArretParGroupe();
createRoot(document.getElementById('racine')!).render(
  <StrictMode>
    <Application />
  </StrictMode>,
);
