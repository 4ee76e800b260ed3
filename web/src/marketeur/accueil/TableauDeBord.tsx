// The marketer's dashboard: the sommiers of each product, the month's equalisation and the invoices to
// pay soon as four linked tiles, the orders to handle with how each can be served, the notes in progress
// and the alerts not set aside. Every figure and sentence is the worker's.
import type { ReactNode } from 'react';
import { Carre, Icone, Mono, N, Pastille, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { EcranDAccueil } from '../../domaine';
import { sansLesRappelees, useRappels } from '../../socle/journal';
import { useRangeesDessinees } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useDossiersEnAttente } from '../lectures';
import { useAlertesLues } from '../lectures/alertes';
import { issueDeLAlerte, LigneDAlerte } from './alertes';
import { TeteDeCarte } from './TeteDeCarte';

const MARQUES = { essence: 'accent', gasoil: 'al' } as const;

interface ProprietesTuile {
  vers: string;
  /** The dot's tone before the label. */
  marque: 'accent' | 'al' | 'ok' | 'er';
  libelle: string;
  valeur: ReactNode;
  sous: ReactNode;
  sousEnErreur?: boolean;
}

/** A linked figure of the home: the dot and the label, the value, what it says. */
function Tuile({ vers, marque, libelle, valeur, sous, sousEnErreur = false }: ProprietesTuile) {
  return (
    <Lien vers={vers} className="card kpi">
      <div className="lbl">
        <span className={`marque-du-chiffre ${marque}`} aria-hidden="true" />
        {libelle}
      </div>
      <div className="val">{valeur}</div>
      <div className={sousEnErreur ? 'sub er' : 'sub'}>{sous}</div>
    </Lien>
  );
}

/** An amount with its currency in small type. */
const enFrancs = (valeur: string) => (
  <>
    <N>{valeur}</N> <small>GNF</small>
  </>
);

function Tuiles({ accueil }: { accueil: EcranDAccueil }) {
  const { perequation, factures } = accueil;
  return (
    <div className="tuiles-de-l-accueil">
      {accueil.sommiers.map((t) => (
        <Tuile
          key={t.produit}
          vers={M.sommiersChoisis({ produit: t.produit })}
          marque={MARQUES[t.produit]}
          libelle={t.libelle}
          valeur={
            <>
              <N>{t.valeur}</N>
              {t.bas && (
                <Pastille ton="al" icone="alerte">
                  Bas
                </Pastille>
              )}
            </>
          }
          sous={t.detail}
        />
      ))}
      <Tuile
        vers={M.perequation}
        marque="ok"
        libelle={perequation.libelle}
        valeur={enFrancs(perequation.valeur)}
        sous={
          <span>
            Péréquation moins transport
            {perequation.reste && (
              <>
                {' · '}
                {perequation.reste.sens} <strong className="num">{perequation.reste.montant}</strong> depuis janvier
              </>
            )}
          </span>
        }
      />
      <Tuile
        vers={M.facturesAPayer}
        marque="er"
        libelle={factures.libelle}
        valeur={enFrancs(factures.valeur)}
        sousEnErreur={factures.retard}
        sous={
          <>
            {factures.retard && <Icone nom="attention" />}
            {factures.detail}
          </>
        }
      />
    </div>
  );
}

function CommandesATraiter({ commandes }: { commandes: EcranDAccueil['commandes'] }) {
  const nouveauBon = useSaisie('bons_livraison');
  return (
    <section className="card" aria-label="Bons de commande à traiter">
      <TeteDeCarte
        titre="Bons de commande à traiter"
        nombre={commandes.nombre}
        ton="pe"
        lien={{ vers: M.commandes, libelle: 'Tous les bons de commande' }}
      />
      {commandes.lignes.length === 0 ? (
        <p className="vide">Aucun bon de commande n'attend : tout est servi.</p>
      ) : (
        <ul className="lignes-de-l-accueil">
          {commandes.lignes.map((c) => (
            <li key={c.id}>
              <Carre ton={c.ton} icone={c.icone} />
              <div className="ligne-texte">
                <strong>{c.titre}</strong>
                <div className="sous">{c.detail}</div>
              </div>
              {c.nouveauBon ? (
                nouveauBon && (
                  <Lien vers={M.bonNouveauPour(c.id)} className="btn sm p">
                    Nouveau bon de livraison
                    <Icone nom="chevron-droite" />
                  </Lien>
                )
              ) : (
                <Lien vers={M.commande(c.id)} className="btn sm">
                  Préparer les bons de livraison
                </Lien>
              )}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

function BonsEnCours({ bons }: { bons: EcranDAccueil['bonsEnCours'] }) {
  // A company has hundreds of notes on the road: drawn a batch at a time as the user scrolls towards them.
  const dessinees = useRangeesDessinees(bons.lignes.length, 'bons-en-cours');
  return (
    <section className="card" aria-label="Bons de livraison en cours">
      <TeteDeCarte titre="Bons de livraison en cours" nombre={bons.nombre} lien={{ vers: M.bons, libelle: 'Tous les bons de livraison' }} />
      {bons.lignes.length === 0 ? (
        <p className="vide">Aucun bon de livraison en cours.</p>
      ) : (
        <div className="table-de-l-accueil" tabIndex={0} role="group" aria-label="Bons de livraison en cours">
          <table>
            <thead>
              <tr>
                <th>Bon de livraison</th>
                <th>Station et quantité</th>
                <th>État</th>
              </tr>
            </thead>
            <tbody>
              {bons.lignes.slice(0, dessinees.nombre).map((b) => (
                <tr key={b.id}>
                  <td>
                    <Lien vers={M.bon(b.id)}>
                      <Mono>{b.numero}</Mono>
                    </Lien>
                    <div className="sous">{b.date}</div>
                  </td>
                  <td>
                    {b.lieu}
                    <div className="sous">{b.sous}</div>
                  </td>
                  <td>
                    <Pastille ton={b.pastille.ton} icone={b.pastille.icone}>
                      {b.pastille.libelle}
                    </Pastille>
                    {b.jours && <span className="sous"> {b.jours}</span>}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
          <div ref={dessinees.suite} />
        </div>
      )}
    </section>
  );
}

function Alertes() {
  const { alertes, pret } = useAlertesLues();
  const { rappelees, pret: rappelsLus } = useRappels();
  const { dossiers } = useDossiersEnAttente();
  const visibles = sansLesRappelees(alertes, rappelees);
  if (!pret || !rappelsLus) return <section className="card" aria-label="Alertes" aria-busy="true" />;
  return (
    <section className="card" aria-label="Alertes">
      <TeteDeCarte titre="Alertes" nombre={visibles.length} />
      {visibles.length === 0 ? (
        <p className="vide">Rien ne demande votre attention.</p>
      ) : (
        <ul className="lignes-d-alertes">
          {visibles.map((alerte) => (
            <LigneDAlerte
              key={`${alerte.nature}:${alerte.cible}:${alerte.titre}`}
              alerte={alerte}
              forme={alerte}
              ou="accueil"
              issue={issueDeLAlerte(alerte, 'accueil', dossiers)}
            />
          ))}
        </ul>
      )}
    </section>
  );
}

export function TableauDeBord({ accueil }: { accueil: EcranDAccueil }) {
  return (
    <div className="tableau-de-bord">
      <TitreEcran
        titre="Accueil"
        introduction={`${accueil.date} · vos sommiers, la péréquation du mois et ce qui demande votre attention.`}
      />
      <Tuiles accueil={accueil} />
      <CommandesATraiter commandes={accueil.commandes} />
      <div className="deux-cartes">
        <BonsEnCours bons={accueil.bonsEnCours} />
        <Alertes />
      </div>
    </div>
  );
}
