// The situations' tiles and blocks as the worker wrote them, on the screen and again on the printed sheet
// (`surLaFeuille`: without links, buttons or pages).
import { Fragment, type ReactNode } from 'react';
import { Icone, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { ChiffreDeSituation, ColonneDeLaSituationVue, EcranDesSituations } from '../../domaine';
import { Pages } from '../../socle/listes';
import { M } from '../adresses';
import { PastilleCalculee } from '../pieces/PastilleBon';
import * as T from './textes';

interface ProprietesBlocs {
  ecran: EcranDesSituations;
  /** The history's page chosen; none on the printed sheet. */
  poserPage?: (page: number) => void;
  surLaFeuille?: boolean;
}

const LIENS_DES_TUILES = { charges: M.charges, perequation: M.perequation, sommiers: M.sommiers } as const;

function Chiffre({ chiffre, fort }: { chiffre: ChiffreDeSituation; fort?: boolean }) {
  const classe = [chiffre.negatif && 'neg', fort && 'fort'].filter(Boolean).join(' ');
  return <span className={classe || undefined}>{chiffre.texte}</span>;
}

function Tableau({ nom, children }: { nom: string; children: ReactNode }) {
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={nom}>
      <table aria-label={nom}>{children}</table>
    </div>
  );
}

export function Blocs({ ecran, poserPage, surLaFeuille = false }: ProprietesBlocs) {
  const lien = (vers: string, contenu: ReactNode) => (surLaFeuille ? contenu : <Lien vers={vers}>{contenu}</Lien>);
  const entete = (titre: string, sousTitre: string, droite?: ReactNode) => (
    <div className="sh">
      <div>
        <h3>{titre}</h3>
        <p>{sousTitre}</p>
      </div>
      {!surLaFeuille && droite}
    </div>
  );
  const { ventesParClient: clients, ventesParDestination: destinations, situation, encaisse, historique, sommiers } = ecran;
  return (
    <>
      <div className="card bande tuiles-des-situations">
        {ecran.tuiles.map((t) => (
          <div key={t.titre} className="kpi">
            <div className="lbl">{t.lien ? lien(LIENS_DES_TUILES[t.lien], t.titre) : t.titre}</div>
            <div className="val">
              <Chiffre chiffre={t.valeur} /> <span className="unite">{t.unite}</span>
            </div>
            <div className="sub">
              {t.alerte && <Icone nom="attention" />}
              {t.sous}
            </div>
          </div>
        ))}
      </div>

      <h2 className="bloc-des-situations">{T.CE_QUE_VOUS_AVEZ_VENDU}</h2>
      <div className="deux-colonnes-des-situations">
        <section className="card" aria-label={T.VENTES_PAR_CLIENT}>
          {entete(T.VENTES_PAR_CLIENT, clients.sousTitre)}
          <Tableau nom={T.VENTES_PAR_CLIENT}>
            <thead>
              <tr>
                <th>{T.CLIENT}</th>
                <th className="r">{T.LITRES}</th>
                <th className="r">{T.VENTES}</th>
              </tr>
            </thead>
            <tbody>
              {clients.lignes.map((c) => (
                <tr key={c.id}>
                  <td>
                    {lien(M.client(c.id), c.nom)}
                    <div className="sous">{c.sous}</div>
                  </td>
                  <td className="r">{c.litres}</td>
                  <td className="r">{c.ventes}</td>
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <td>{clients.pied.libelle}</td>
                <td className="r">{clients.pied.litres}</td>
                <td className="r">{clients.pied.ventes}</td>
              </tr>
            </tfoot>
          </Tableau>
        </section>
        <section className="card" aria-label={T.VENTES_PAR_DESTINATION}>
          {entete(T.VENTES_PAR_DESTINATION, destinations.sousTitre)}
          <Tableau nom={T.VENTES_PAR_DESTINATION}>
            <thead>
              <tr>
                <th>{T.DESTINATION}</th>
                <th className="r">{T.LITRES}</th>
                <th className="r">{T.VENTES}</th>
                <th className="r">{T.PEREQUATION}</th>
              </tr>
            </thead>
            <tbody>
              {destinations.zones.map((z) => (
                <Fragment key={z.titre}>
                  <tr>
                    <td className="grp">
                      <Icone nom={z.bonneZone ? 'coche' : 'attention'} />
                      {z.titre}
                      {z.bons}
                    </td>
                    <td className="grp r">{z.litres}</td>
                    <td className="grp" />
                    <td className="grp r">
                      <Chiffre chiffre={z.perequation} />
                    </td>
                  </tr>
                  {z.lignes.map((d) => (
                    <tr key={d.destination}>
                      <td>
                        {d.destination}
                        <div className="sous">{d.tarif}</div>
                      </td>
                      <td className="r">{d.litres}</td>
                      <td className="r">{d.ventes}</td>
                      <td className="r">
                        <Chiffre chiffre={d.perequation} />
                      </td>
                    </tr>
                  ))}
                </Fragment>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <td>{destinations.pied.libelle}</td>
                <td className="r">{destinations.pied.litres}</td>
                <td className="r">{destinations.pied.ventes}</td>
                <td className="r">
                  <Chiffre chiffre={destinations.pied.perequation} />
                </td>
              </tr>
            </tfoot>
          </Tableau>
        </section>
      </div>

      <h2 className="bloc-des-situations">{T.CE_QUE_VOUS_AVEZ_GAGNE}</h2>
      <section className="card" aria-label={situation.titre}>
        {entete(
          situation.titre,
          situation.sousTitre,
          <button type="button" className="btn" onClick={() => window.print()}>
            <Icone nom="imprimante" />
            {T.IMPRIMER}
          </button>,
        )}
        <TableDeLaSituation titre={situation.titre} colonnes={situation.colonnes} pied={situation.pied} />
      </section>

      <h2 className="bloc-des-situations">{T.CE_QU_ON_VOUS_DOIT}</h2>
      <section className="card" aria-label={T.ENCAISSE_ET_DU}>
        {entete(T.ENCAISSE_ET_DU, encaisse.sousTitre, <Lien vers={M.reglements}>{T.REGLEMENTS_DES_CLIENTS}</Lien>)}
        <dl className="lignes-des-situations">
          {encaisse.lignes.map((l) => (
            <div key={l.libelle}>
              <dt>
                {l.libelle}
                <div className="sous">{l.sous}</div>
              </dt>
              <dd className={l.alerte ? 'alerte' : undefined}>{l.montant}</dd>
            </div>
          ))}
        </dl>
      </section>

      <section className="card" aria-label={T.HISTORIQUE}>
        {entete(
          `${T.HISTORIQUE} · ${historique.nombre}`,
          historique.sousTitre,
          <Lien vers={M.bons}>{T.TOUS_LES_BONS}</Lien>,
        )}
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
                    {lien(M.client(g.id), g.nom)} <span className="sous">{g.resume}</span>
                    <span className={g.signale ? 'alerte' : 'sous'}>{g.reste}</span>
                  </td>
                </tr>
                {g.lignes.map((b) => (
                  <tr key={b.id}>
                    <td>{lien(M.bon(b.id), b.numero)}</td>
                    <td>{b.date}</td>
                    <td>{b.produit}</td>
                    <td className="r">{b.litres}</td>
                    <td>{b.sommier}</td>
                    <td className="r">{b.montant}</td>
                    <td>
                      {b.facture ? (
                        <span className="facture-des-situations" title={b.facture.etat}>
                          {lien(M.factureClient(b.facture.id), b.facture.numero)}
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

      <h2 className="bloc-des-situations">{T.MES_SOMMIERS}</h2>
      <section className="card" aria-label={T.SOLDE_DES_SOMMIERS}>
        {entete(T.SOLDE_DES_SOMMIERS, sommiers.sousTitre, <Lien vers={M.sommiers}>{T.SOMMIERS}</Lien>)}
        <Tableau nom={T.SOLDE_DES_SOMMIERS}>
          <thead>
            <tr>
              <th>{T.SOMMIER}</th>
              <th>{T.RECEPTION}</th>
              <th className="r">{T.SOLDE}</th>
              <th>{T.ETAT}</th>
            </tr>
          </thead>
          <tbody>
            {sommiers.groupes.map((g) => (
              <Fragment key={g.titre}>
                <tr>
                  <td className="grp" colSpan={2}>
                    {g.titre}
                  </td>
                  <td className="grp r">{g.total}</td>
                  <td className="grp" />
                </tr>
                {g.lignes.map((s) => (
                  <tr key={s.id}>
                    <td>{s.code}</td>
                    <td>{s.reception}</td>
                    <td className="r">{s.solde}</td>
                    <td>
                      <Pastille ton={s.etat.ton}>{s.etat.libelle}</Pastille>
                    </td>
                  </tr>
                ))}
              </Fragment>
            ))}
          </tbody>
        </Tableau>
      </section>

      <h2 className="bloc-des-situations">{T.LA_PEREQUATION}</h2>
      <CumulDePerequation ecran={ecran} droite={<Lien vers={M.perequation}>{T.PEREQUATION}</Lien>} entete={entete} />
    </>
  );
}

function TableDeLaSituation({ titre, colonnes, pied }: { titre: string; colonnes: ColonneDeLaSituationVue[]; pied: string }) {
  const ligne = (libelle: string, sous: string | null, valeur: (c: ColonneDeLaSituationVue) => ReactNode, detail?: (c: ColonneDeLaSituationVue) => string) => (
    <tr>
      <th scope="row">
        {libelle}
        {sous && <div className="sous">{sous}</div>}
      </th>
      {colonnes.map((c) => (
        <td key={c.titre} className="r">
          {valeur(c)}
          {detail && <div className="sous">{detail(c)}</div>}
        </td>
      ))}
    </tr>
  );
  return (
    <Tableau nom={titre}>
      <thead>
        <tr>
          <th>
            <span className="lu-seulement">{titre}</span>
          </th>
          {colonnes.map((c) => (
            <th key={c.titre} className="r">
              {c.titre}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {ligne(T.BONS_DE_LIVRAISON, null, (c) => c.bons, (c) => c.numeros)}
        {ligne(T.LITRES_VENDUS, null, (c) => c.litres, (c) => c.produits)}
        {ligne(T.VENTES_AUX_CLIENTS, null, (c) => <Chiffre chiffre={c.ventes} />)}
        {ligne(T.ACHAT, null, (c) => <Chiffre chiffre={c.achat} />)}
        {ligne(T.PEREQUATION_TRANSPORT_DEDUIT, null, (c) => <Chiffre chiffre={c.perequation} />)}
        {ligne(T.RESULTAT_DES_BONS, null, (c) => <Chiffre chiffre={c.resultatDesBons} fort />)}
        {ligne(T.CHARGES, T.CHARGES_SOUS, (c) => <Chiffre chiffre={c.charges} />)}
      </tbody>
      <tfoot>
        <tr>
          <th scope="row">{pied}</th>
          {colonnes.map((c) => (
            <td key={c.titre} className="r resultat-des-situations">
              <Chiffre chiffre={c.resultat} fort />
            </td>
          ))}
        </tr>
      </tfoot>
    </Tableau>
  );
}

function CumulDePerequation({
  ecran,
  droite,
  entete,
}: {
  ecran: EcranDesSituations;
  droite: ReactNode;
  entete: (titre: string, sousTitre: string, droite?: ReactNode) => ReactNode;
}) {
  const { perequation } = ecran;
  return (
    <section className="card" aria-label={T.CUMUL_DE_PEREQUATION}>
      {entete(T.CUMUL_DE_PEREQUATION, T.CUMUL_SOUS, droite)}
      <Tableau nom={T.CUMUL_DE_PEREQUATION}>
        <thead>
          <tr>
            <th>{T.MOIS}</th>
            <th className="r">{T.PEREQUATION_MOINS_TRANSPORT}</th>
            <th className="r">{T.REGLE}</th>
            <th className="r">{T.RESTE}</th>
          </tr>
        </thead>
        <tbody>
          {perequation.mois.map((m) => (
            <tr key={m.mois}>
              <td>
                {m.mois}
                <div className="sous">{m.sous}</div>
              </td>
              <td className="r">
                <Chiffre chiffre={m.solde} />
              </td>
              <td className="r">{m.regle}</td>
              <td className="r">
                <Chiffre chiffre={m.reste} fort />
              </td>
            </tr>
          ))}
        </tbody>
      </Tableau>
      <dl className="lignes-des-situations">
        <div>
          <dt>{perequation.annee.libelle}</dt>
          <dd>
            <Chiffre chiffre={perequation.annee.solde} />
          </dd>
        </div>
        <div>
          <dt>
            {perequation.regle.libelle}
            {perequation.regle.sous && <div className="sous">{perequation.regle.sous}</div>}
          </dt>
          <dd>{perequation.regle.montant}</dd>
        </div>
        <div>
          <dt className="fort">{perequation.reste.libelle}</dt>
          <dd className="fort">{perequation.reste.montant}</dd>
        </div>
      </dl>
    </section>
  );
}
