// The worker that holds the local database: a SharedWorker serving every page of the origin, or a
// dedicated worker serving its own page (choixDuTravailleur.ts). It only connects ports: service.ts
// handles the requests, as protocole.ts describes them.
/// <reference lib="webworker" />
import type { ModuleBase } from '@modules/ambrelune-base.js';
import type { Crochets } from './miroir';
import { ouvrirLaBase } from './ouverture';
import { CANAL_DES_ESSAIS, type Demande } from './protocole';
import { type PortDePage, Service } from './service';

const crochets: Crochets = {};
const service = new Service((fichier) => ouvrirLaBase(fichier, crochets));

type Port = PortDePage & { onmessage: ((e: MessageEvent<Demande>) => void) | null };

function ecouter(port: Port): void {
  port.onmessage = (e) => {
    if (
      import.meta.env.MODE === 'essais' &&
      (arreterPourUnEssai(e.data) || terminerLesLotsPourUnEssai(port, e.data) || mesurerPourUnEssai(port, e.data))
    )
      return;
    service.recevoir(port, e.data);
  };
}

// Test builds only (vite build --mode essais): a page asks the worker to stop at one moment of the next
// commit's storing, as a closed tab or a crash would.
function arreterPourUnEssai({ methode, args }: { methode: string; args: unknown[] }): boolean {
  if (methode !== 'essai:arreter') return false;
  const moment = args[0];
  const annoncer = () => new BroadcastChannel(CANAL_DES_ESSAIS).postMessage(moment);
  if (moment === 'avantLeStockage') {
    crochets.avantLeStockage = () => {
      annoncer();
      self.close();
      return new Promise<void>(() => undefined);
    };
  } else if (moment === 'pendantLeStockage') {
    crochets.pendantLeStockage = () => {
      annoncer();
      self.close();
    };
  } else if (moment === 'echecDuStockage') {
    crochets.pendantLeStockage = (transaction) => {
      delete crochets.pendantLeStockage;
      annoncer();
      transaction.abort();
    };
  }
  return true;
}

// Test builds only: the queue is emptied as if the server had decided every lot (benchmarks start from a
// database whose lots all left).
function terminerLesLotsPourUnEssai(port: PortDePage, { id, methode }: { id: number; methode: string }): boolean {
  if (methode !== 'essai:terminerLesLots') return false;
  void service
    .executer((moteur) => {
      for (let lot = moteur.prochainLot(); lot; lot = moteur.prochainLot()) moteur.terminerLot(lot.lot);
      return null;
    })
    .then(
      (valeur) => port.postMessage({ id, ok: true, valeur }),
      (erreur: Error) => port.postMessage({ id, ok: false, erreur: erreur.message }),
    );
  return true;
}

// Test builds only: the blocks of the last stored commit, and the memory of the module serving when asked
// (benchmarks).
let blocsDuDernierCommit = 0;
let moduleLu: ModuleBase | undefined;
if (import.meta.env.MODE === 'essais') {
  crochets.stocke = (blocs) => (blocsDuDernierCommit = blocs);
  crochets.lu = (module) => (moduleLu = module);
}

function mesurerPourUnEssai(port: PortDePage, { id, methode }: { id: number; methode: string }): boolean {
  if (methode !== 'essai:mesures') return false;
  void service
    .executer(() => null)
    .then(() => port.postMessage({ id, ok: true, valeur: { blocsDuDernierCommit, memoireDuModule: moduleLu?.HEAPU8.byteLength ?? 0 } }));
  return true;
}

const portee = self as unknown as SharedWorkerGlobalScope | DedicatedWorkerGlobalScope;
if ('onconnect' in portee) {
  portee.onconnect = (e) => ecouter(e.ports[0] as unknown as Port);
} else {
  ecouter(portee as unknown as Port);
}
