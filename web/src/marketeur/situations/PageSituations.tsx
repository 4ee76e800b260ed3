// "Situations": what was sold, earned, owed and cashed over the chosen period, where the sommiers stand
// and what the State owes, block by block; printed on an A4 sheet with its header, exported as a
// one-sheet workbook for the accountant. Everything shown is computed in the worker; the period stays out
// of the address and the screen shows nothing until its first answer.
import { useDeferredValue, useState } from 'react';
import { Icone } from '../../design';
import { classeurXlsx, type EcranDesSituations, type Periode, periodeDuMoisDe } from '../../domaine';
import { telechargerClasseur } from '../../domaine/telechargerClasseur';
import { aujourdhui, maintenant } from '../../socle/horloge';
import { ChoixPeriode } from '../../socle/listes';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { Blocs } from './Blocs';
import { useDonneesDesSituations } from './lectures';
import * as T from './textes';
import '../../socle/listes/ChoixDeListe.css';
import './situations.css';

const GENRES = ['trois-mois', 'depuis-janvier', 'mois', 'annee', 'tout'] as const;

export function PageSituations() {
  const jour = aujourdhui();
  const heure = Number(maintenant().slice(11, 13));
  // Another period goes back to the first page of the history.
  const [{ periode, page }, poserLaVue] = useState<{ periode: Periode; page: number }>(() => ({
    periode: periodeDuMoisDe(jour)!,
    page: 1,
  }));
  const { ecran, pret } = useDonneesDesSituations(useAbonne(), { periode, page }, jour, heure);
  // The printed sheet repeats every block: drawn after the screen, in a render that gives way to the user.
  const feuille = useDeferredValue(ecran, null);
  const exporter = (e: EcranDesSituations) => telechargerClasseur(classeurXlsx(e.export.feuille), e.export.fichier);
  return (
    <div className="liste-marketeur ecran-des-situations">
      <EnTeteArgent
        fil={T.SITUATIONS}
        titre={T.SITUATIONS}
        phrase={T.PHRASE}
        actions={
          <button type="button" className="btn" onClick={() => ecran && exporter(ecran)}>
            <Icone nom="fleche-bas" />
            {T.EXPORTER}
          </button>
        }
        choixPeriode={
          <ChoixPeriode valeur={periode} onChange={(p) => poserLaVue({ periode: p, page: 1 })} genres={GENRES} droite />
        }
      />
      {ecran ? (
        <div className="blocs-des-situations" aria-busy={!pret}>
          <Blocs ecran={ecran} poserPage={(n) => poserLaVue((vue) => ({ ...vue, page: n }))} />
          {feuille && (
            <article className="feuille-a4 feuille-situations" aria-hidden="true">
              <header className="en-tete-de-la-feuille">
                <strong>{feuille.impression.entete}</strong>
                <div>{feuille.impression.titre}</div>
                <div>{feuille.impression.imprimee}</div>
              </header>
              <Blocs ecran={feuille} surLaFeuille />
            </article>
          )}
        </div>
      ) : (
        <section className="card" aria-busy="true" aria-label={T.SITUATIONS} />
      )}
    </div>
  );
}
