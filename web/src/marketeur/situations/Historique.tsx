// The section "Historique des bons de livraison par client": a page of the period's notes, client by client.
import { Fragment } from 'react';
import { Lien } from '../../design/Lien';
import type { EcranDesSituations } from '../../domaine';
import { Pages } from '../../socle/listes';
import { M } from '../adresses';
import { PastilleCalculee } from '../pieces/PastilleBon';
import { EnTeteDeSection, LienOuTexte, Tableau } from './pieces';
import * as T from './textes';

interface ProprietesHistorique {
  historique: EcranDesSituations['historique'];
  /** The page chosen; none on the printed sheet. */
  poserPage?: (page: number) => void;
  surLaFeuille: boolean;
}

export function Historique({ historique, poserPage, surLaFeuille }: ProprietesHistorique) {
  return (
    <section className="card" aria-label={T.HISTORIQUE}>
      <EnTeteDeSection
        titre={`${T.HISTORIQUE} · ${historique.nombre}`}
        sousTitre={historique.sousTitre}
        droite={<Lien vers={M.bons}>{T.TOUS_LES_BONS}</Lien>}
        surLaFeuille={surLaFeuille}
      />
      <Tableau nom={T.HISTORIQUE}>
        <thead>
          <tr>
            <th>{T.BON_DE_LIVRAISON}</th>
            <th>{T.DATE}</th>
            <th>{T.PRODUIT}</th>
            <th className="r">{T.LITRES}</th>
            <th>{T.SOMMIER}</th>
            <th className="r">{T.MONTANT}</th>
            <th>{T.FACTURE}</th>
            <th>{T.BON_DE_RETOUR}</th>
          </tr>
        </thead>
        <tbody>
          {historique.groupes.map((g) => (
            <Fragment key={g.id}>
              <tr>
                <td className="grp" colSpan={8}>
                  <LienOuTexte vers={M.client(g.id)} surLaFeuille={surLaFeuille}>
                    {g.nom}
                  </LienOuTexte> <span className="sous">{g.resume}</span>
                  <span className={g.signale ? 'alerte' : 'sous'}>{g.reste}</span>
                </td>
              </tr>
              {g.lignes.map((b) => (
                <tr key={b.id}>
                  <td>
                    <LienOuTexte vers={M.bon(b.id)} surLaFeuille={surLaFeuille}>
                      {b.numero}
                    </LienOuTexte>
                  </td>
                  <td>{b.date}</td>
                  <td>{b.produit}</td>
                  <td className="r">{b.litres}</td>
                  <td>{b.sommier}</td>
                  <td className="r">{b.montant}</td>
                  <td>
                    {b.facture ? (
                      <span className="facture-des-situations" title={b.facture.etat}>
                        <LienOuTexte vers={M.factureClient(b.facture.id)} surLaFeuille={surLaFeuille}>
                          {b.facture.numero}
                        </LienOuTexte>
                        <PastilleCalculee pastille={b.facture.pastille} />
                      </span>
                    ) : (
                      b.aFacturer && <PastilleCalculee pastille={b.aFacturer} />
                    )}
                  </td>
                  <td>
                    <PastilleCalculee pastille={b.retour} />
                  </td>
                </tr>
              ))}
            </Fragment>
          ))}
        </tbody>
      </Tableau>
      {poserPage && (
        <Pages page={historique.page} pages={historique.pages} poser={poserPage} total={historique.nombre} nature={T.NATURE_DES_BONS} />
      )}
    </section>
  );
}
