// The side panel of the arrival: what the save will record, ship, products, and per product its sommiers,
// the litres typed and the file's validated litres; then how the delivery notes will draw on them.
import { Fragment } from 'react';
import { type DossierDeLArrivee, enumeration, formaterEntier, formaterLitres, litresDesTonnes } from '../../domaine';
import type { ProduitDuBloc } from './BlocDeLArrivee';
import { type BlocSaisi, litresDuBloc } from './saisieArrivee';
import {
  BATEAU,
  CE_QUE_VOUS_ENREGISTREZ,
  ENSUITE,
  PRODUIT_RECUE,
  PRODUITS,
  RIEN,
  SOMMIERS_DU_PRODUIT,
  UN_SEUL,
  UNE_TONNE,
  VALIDEE_DANS_LE_DOSSIER,
} from './textes';

export interface BlocResume {
  bloc: BlocSaisi;
  produit: ProduitDuBloc;
  dossier: DossierDeLArrivee | null;
}

const codesTapes = (bloc: BlocSaisi): string[] => bloc.lignes.map((l) => l.code.trim()).filter((c) => c !== '');

export function ResumeDeLArrivee({ bateau, blocs }: { bateau: string; blocs: readonly BlocResume[] }) {
  const premier = blocs[0];
  const [avant, apres] = ENSUITE.split(UN_SEUL) as [string, string];
  return (
    <aside className="card resume-arrivee" aria-labelledby="resume-arrivee">
      <h2 id="resume-arrivee">{CE_QUE_VOUS_ENREGISTREZ}</h2>
      <dl>
        <dt>{BATEAU}</dt>
        <dd>{bateau.trim() || RIEN}</dd>
        <dt>{PRODUITS}</dt>
        <dd>{blocs.length > 0 ? enumeration(blocs.map((b) => b.produit.nom)) : RIEN}</dd>
        {blocs.map(({ bloc, produit, dossier }) => {
          const codes = codesTapes(bloc);
          const validee = dossier?.dossier.validee_tonnes ?? null;
          const recus = litresDuBloc(bloc);
          return (
            <Fragment key={bloc.dossierId}>
              <dt>{SOMMIERS_DU_PRODUIT.replace('{du produit}', produit.du)}</dt>
              <dd className="m">{codes.length > 0 ? enumeration(codes) : RIEN}</dd>
              <dt>
                {PRODUIT_RECUE.replace('{Produit}', produit.nom)}
                <span className="sous">{UNE_TONNE.replace('{n}', formaterEntier(produit.litresParTonne))}</span>
              </dt>
              <dd>{formaterLitres(recus)}</dd>
              <dt>{VALIDEE_DANS_LE_DOSSIER}</dt>
              <dd>{validee === null ? RIEN : formaterLitres(litresDesTonnes(validee, produit.litresParTonne))}</dd>
            </Fragment>
          );
        })}
      </dl>
      {premier && (
        <p>
          {avant.replace('{du produit}', premier.produit.du)}
          <strong>{UN_SEUL}</strong>
          {apres.replace('{numéros}', codesTapes(premier.bloc).join(', '))}
        </p>
      )}
    </aside>
  );
}
