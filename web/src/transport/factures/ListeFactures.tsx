// The invoice list: four figures over every invoice and trip, the tabs with their counters (in the address),
// the grouping by month or by marketer (not kept), and a page of rows, each group opening with its sentence.
// The domain computes figures, counters, groups and rows in the worker beside the invoices.
import { useState } from 'react';
import { Icone, Mono, Pastille, Phrase } from '../../design';
import { Lien } from '../../design/Lien';
import {
  type ChiffreDeLaListeDesFactures,
  type Phrase as PhraseDuDomaine,
  type GroupementDesFactures,
  type LigneDeLaListeDesFactures,
  type OngletListeFactures,
} from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
import { MarqueDEnvoi, useEnvoiDesLignes } from '../../socle/envois';
import { aujourdhui } from '../../socle/horloge';
import { ChiffresDeListe, EcranVide, OngletsDeListe, Pages, useChoixDansLAdresse, useListe, usePageDemandee } from '../../socle/listes';
import { useSaisie, useSession } from '../../socle/session';
import { T } from '../adresses';
import { lectureDeLaPageDesFactures } from './lectures';
import * as M from './textes';
import './factures.css';

const PHRASE =
  "Vous facturez quand vous voulez les bons de livraison livrés et signés : il n'y a pas de facture du mois. Un bon de livraison ne figure que sur une facture.";
const ONGLETS: readonly OngletListeFactures[] = ['toutes', 'a_remettre', 'bloquee', 'a_recevoir', 'payee'];
const LIBELLES_DES_ONGLETS: Record<OngletListeFactures, string> = {
  toutes: 'Toutes',
  a_remettre: 'À remettre',
  bloquee: 'Bloquées',
  a_recevoir: 'À recevoir',
  payee: 'Payées',
};
const GROUPEMENTS: readonly [GroupementDesFactures, string][] = [
  ['mois', 'Mois'],
  ['marketeur', 'Marketeur'],
];
const GROUPER_PAR = 'Grouper par';
const VOIR_TOUTES = 'Voir toutes les factures';
const VOIR = 'Voir';

/** Where a figure leads. */
function versLeChiffre({ vers }: ChiffreDeLaListeDesFactures): string | undefined {
  if (!vers) return undefined;
  switch (vers.ecran) {
    case 'facture':
      return T.facture(vers.id);
    case 'voyage':
      return T.voyage(vers.id);
    case 'nouvelle':
      return T.factureNouvelle;
    case 'voyages':
      return T.voyages;
    case 'liste':
      return T.factures;
  }
}

export function ListeFactures() {
  const [onglet, poserOnglet] = useChoixDansLAdresse('onglet', ONGLETS, 'toutes');
  const [grouper, poserGrouper] = useState<GroupementDesFactures>('mois');
  const saisie = useSaisie();
  const abonne = useSession().session?.abonne.id ?? null;
  const { demandee, poser } = usePageDemandee();
  const { valeur: vue, pret } = useLectureSuivie(lectureDeLaPageDesFactures(abonne, aujourdhui(), { onglet, grouper }, demandee));
  const liste = { choix: { onglet }, poserOnglet };
  const nouvelle = (
    <Lien vers={T.factureNouvelle} className="btn p">
      <Icone nom="plus" />
      {M.NOUVELLE_FACTURE}
    </Lien>
  );
  const enTete = <EnTeteArgent fil={M.FACTURES} titre={M.FACTURES} phrase={PHRASE} actions={saisie ? nouvelle : undefined} />;
  if (!vue) {
    return (
      <div className="liste-a-onglets">
        {enTete}
        <section className="card" aria-busy="true" aria-label="Liste des factures" />
      </div>
    );
  }
  return (
    <div className="liste-a-onglets">
      {enTete}
      <ChiffresDeListe chiffres={vue.chiffres.map((c) => ({ libelle: c.libelle, valeur: c.valeur, detail: c.detail, vers: versLeChiffre(c) }))} />
      <section className="card" aria-busy={!pret}>
        <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={LIBELLES_DES_ONGLETS} compteurs={vue.compteurs} nom="État des factures" />
        <div className="liste-factures-barre">
          <span id="factures-grouper">{GROUPER_PAR}</span>
          <div className="seg" role="group" aria-labelledby="factures-grouper">
            {GROUPEMENTS.map(([valeur, libelle]) => (
              <button key={valeur} type="button" aria-pressed={grouper === valeur} onClick={() => poserGrouper(valeur)}>
                {libelle}
              </button>
            ))}
          </div>
        </div>
        {vue.vide ? (
          <EcranVide phrase={vue.vide.phrase}>
            {vue.vide.toutes ? (
              <button type="button" className="btn" onClick={() => poserOnglet('toutes')}>
                {VOIR_TOUTES}
              </button>
            ) : (
              saisie && nouvelle
            )}
          </EcranVide>
        ) : (
          <div className="table-de-liste">
            <TableDesFactures groupes={vue.groupes} />
          </div>
        )}
        <Pages page={vue.page} pages={vue.pages} poser={poser} total={vue.total} nature="factures" />
      </section>
    </div>
  );
}

function TableDesFactures({ groupes }: { groupes: readonly { titre: PhraseDuDomaine; lignes: LigneDeLaListeDesFactures[] }[] }) {
  const envoi = useEnvoiDesLignes();
  const { proprietesDeLien, proprietesDeLigne } = useListe(T.factures);
  return (
    <table aria-label="Liste des factures">
      <thead>
        <tr>
          <th>Facture</th>
          <th>Bons de livraison</th>
          <th>Datée du</th>
          <th className="r">Net à recevoir (GNF)</th>
          <th>État</th>
          <th>
            <span className="lu-seulement">{VOIR}</span>
          </th>
        </tr>
      </thead>
      {groupes.map((groupe, rang) => (
        <tbody key={rang}>
          <tr>
            <td className="grp" colSpan={6}>
              <Phrase de={groupe.titre} />
            </td>
          </tr>
          {groupe.lignes.map((ligne) => {
            const vers = T.facture(ligne.id);
            return (
              <tr key={ligne.id} {...proprietesDeLigne(ligne.id, vers)}>
                <td>
                  <Lien {...proprietesDeLien(ligne.id, vers)}>
                    <Mono>{ligne.numero}</Mono>
                  </Lien>{' '}
                  <MarqueDEnvoi id={ligne.id} envoi={envoi} />
                  <div className="sous">{ligne.marketeur}</div>
                </td>
                <td className="liste-factures-bons">
                  {ligne.bons.map((b, i) => (
                    <span key={b.id}>
                      {i > 0 && ', '}
                      <Lien vers={T.voyage(b.id)}>
                        <Mono>{b.numero}</Mono>
                      </Lien>
                    </span>
                  ))}
                  <div className="sous">{ligne.sousBons}</div>
                </td>
                <td>{ligne.datee}</td>
                <td className="r">
                  {ligne.annulee ? (
                    <s className="num">{ligne.net}</s>
                  ) : (
                    <strong className="num">{ligne.net}</strong>
                  )}
                  <div className="sous">{ligne.sousNet}</div>
                </td>
                <td>
                  <Pastille ton={ligne.etat.ton} icone={ligne.etat.icone ?? undefined}>
                    {ligne.etat.libelle}
                  </Pastille>
                </td>
                <td>
                  <Lien vers={vers} className="btn sm">
                    {VOIR}
                  </Lien>
                </td>
              </tr>
            );
          })}
        </tbody>
      ))}
    </table>
  );
}
