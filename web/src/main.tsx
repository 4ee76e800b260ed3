import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './design/style.css';
import { chargerDomaine } from './domaine';
import { Application } from './Application';

await chargerDomaine();
createRoot(document.getElementById('racine')!).render(
  <StrictMode>
    <Application />
  </StrictMode>,
);
